// The one-purpose timeline helpers, the HUD's step bar and the platform rails.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/timeline/EnableWhenTimelineStarts.h"
#include "game/timeline/ForceAdvanceStepPointBreakpoint.h"
#include "game/timeline/SequenceToggle.h"
#include "game/timeline/SimpleStepPlatformBuilder.h"
#include "game/timeline/StepEnvironment.h"
#include "game/timeline/StepPlatform.h"
#include "game/timeline/StepProgressBar.h"
#include "game/timeline/SyncEnabledBasedOnBreakpointActiveness.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using testing::StepLevelFixture;

// Has no behaviour of its own, so its enabled flag changes only when a test or the helper under
// test sets it.
class Plain : public engine::Behaviour {};

class TimelineHelpers : public StepLevelFixture {};

TEST_F(TimelineHelpers, SyncingWithReverseKeepsItsComponentOnWhileNothingHoldsThePlayer) {
  auto& holder = makeObject("Sync");
  auto* target = holder.addComponent<Plain>();
  auto* sync = holder.addComponent<SyncEnabledBasedOnBreakpointActiveness>();
  sync->updater = updater;
  sync->behaviour = target;
  sync->reverse = true;
  startLevel();
  stepFrames(2);
  EXPECT_TRUE(target->enabled());
  // A positive count means the playhead did reach the breakpoint; without this the check below
  // could fail merely because nothing was ever held.
  ASSERT_GT(framesUntilHeld(), 0);
  // One more frame gives the sync component a chance to see the hold and pass it on.
  stepFrames(1);
  EXPECT_FALSE(target->enabled());
}

TEST_F(TimelineHelpers, EnablingWhenTheTimelineStartsWaitsForATimeAboveZeroThenGoes) {
  // With autoplay off the playhead moves only through placeAt, so the three frames at zero really
  // stay at zero.
  updater->autoplay = false;
  startLevel();
  auto& holder = makeObject("Enabler");
  holder.setActive(false);
  auto* target = holder.addComponent<Plain>();
  target->setEnabled(false);
  auto* enabler = holder.addComponent<EnableWhenTimelineStarts>();
  enabler->toEnable = target;
  enabler->timeline = timeline;
  holder.setActive(true);
  // Several frames pass at time zero to show that the helper waits for the time itself and not
  // just for its first update.
  placeAt(0.0f);
  stepFrames(3);
  EXPECT_FALSE(target->enabled());
  placeAt(0.5f);
  EXPECT_TRUE(target->enabled());
  // The target is enabled as soon as the playhead is placed, but the helper's own removal is
  // checked a frame later. Only the helper goes; the holder and the target stay.
  stepFrames(1);
  EXPECT_EQ(holder.getComponent<EnableWhenTimelineStarts>(), nullptr);
}

TEST_F(TimelineHelpers, ForcingAdvanceReleasesOnlyTheNamedBreakpoint) {
  startLevel();
  ASSERT_GT(framesUntilHeld(), 0);
  auto& other = makeObject("Other");
  other.setActive(false);
  auto* wrong = other.addComponent<ForceAdvanceStepPointBreakpoint>();
  wrong->updater = updater;
  // This names a step point that is not the one holding the player, so the component must leave
  // the hold alone.
  wrong->breakpoint = makeObject("Elsewhere").addComponent<testing::HeldStepPoint>();
  other.setActive(true);
  stepFrames(1);
  EXPECT_TRUE(updater->breakpoint);
  auto& right = makeObject("Right");
  // No breakpoint is named here, and the current hold is released whichever point it belongs to.
  // The updater is set before the next frame runs.
  right.addComponent<ForceAdvanceStepPointBreakpoint>()->updater = updater;
  stepFrames(2);
  EXPECT_FALSE(updater->breakpoint);
}

TEST_F(TimelineHelpers, TheStepBarFillsWithThePlayersTimelineAndCarriesItsArrow) {
  auto& bar = makeObject("Bar");
  auto* fill = makeObject("Fill", &bar).addComponent<engine::Image>();
  fill->rectTransform().setSizeDelta({200.0f, 20.0f});
  auto* arrow = makeObject("Arrow", &bar).addComponent<engine::Image>();
  // The y of 7 is an arbitrary offset that shows the bar moves the arrow along x only.
  arrow->rectTransform().setAnchoredPosition({0.0f, 7.0f});
  bar.setActive(false);
  auto* progress = bar.addComponent<StepProgressBar>();
  progress->fillImage = fill;
  progress->arrowImage = arrow;
  startLevel();
  // The bar finds the running timeline through the manager's level, so this is set before the bar
  // becomes active.
  manager->level = level;
  bar.setActive(true);
  placeAt(1.0f);
  stepFrames(1);
  // The time is read back after the frame because playing may have moved it on from where it was
  // placed. The arrow's x is that fraction of the fill's width of 200: a time of 0.25 would give
  // 50.
  const float t = timeline->time;
  EXPECT_NEAR(fill->fillAmount(), t, 1e-5f);
  EXPECT_NEAR(arrow->rectTransform().anchoredPosition().x, t * 200.0f, 1e-3f);
  EXPECT_FLOAT_EQ(arrow->rectTransform().anchoredPosition().y, 7.0f);
}

TEST_F(TimelineHelpers, TheStepBarHidesItselfWithoutAStepRun) {
  auto& bar = makeObject("Bar");
  bar.addComponent<StepProgressBar>();
  stepFrames(2);  // the manager holds no level
  EXPECT_FALSE(bar.activeSelf());
}

TEST_F(TimelineHelpers, ASequenceToggleWithShortListsTogglesOnlyWhatAllThreeNameAndSaysSo) {
  auto& holder = makeObject("Toggled");
  auto* first = holder.addComponent<Plain>();
  auto* second = holder.addComponent<Plain>();
  auto* third = holder.addComponent<Plain>();
  auto& toggleObject = makeObject("Toggle");
  toggleObject.setActive(false);
  auto* toggle = toggleObject.addComponent<SequenceToggle>();
  toggle->components = {first, second, third};
  // One entry short on purpose: with lists of 3, 2 and 3 entries only the first two components
  // have a state and a delay.
  toggle->enabledState = {false, false};
  toggle->delays = {0.1f, 0.1f, 0.1f};
  toggleObject.setActive(true);
  // Half a second is longer than all three delays together, 0.3 s, so the third component stays on
  // because it is skipped and not because its turn is still to come.
  stepSeconds(0.5f);
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(second->enabled());
  EXPECT_TRUE(third->enabled());
  EXPECT_EQ(log.count("SequenceToggle \"Toggle\""), 1);
}

TEST_F(TimelineHelpers, ALoopingSequenceToggleKeepsSwitching) {
  auto* target = makeObject("Toggled").addComponent<Plain>();
  auto* toggle = makeObject("Toggle").addComponent<SequenceToggle>();
  // The same component is listed twice, so one round switches it off and then on again.
  toggle->components = {target, target};
  toggle->enabledState = {false, true};
  toggle->delays = {0.1f, 0.1f};
  toggle->loop = true;
  // The delays run one after another, with switches at 0.1, 0.2 and 0.3 s. The checks at 0.15,
  // 0.25 and 0.35 s fall midway between them, which leaves room for the length of a frame.
  stepSeconds(0.15f);
  EXPECT_FALSE(target->enabled());
  stepSeconds(0.1f);
  EXPECT_TRUE(target->enabled());
  stepSeconds(0.1f);  // the second round has begun
  EXPECT_FALSE(target->enabled());
}

TEST_F(TimelineHelpers, TheEnvironmentHasEveryPlatformGiveRailsOfTheRightSizeAndPlace) {
  auto& cube = makeObject("Cube");
  cube.setActive(false);
  auto& platformObject = makeObject("Platform", &levelObject);
  // The rails are children of the platform, so their sizes are divided by its scale: a width of
  // 0.2 becomes 0.2 / 4 = 0.05, while the height of 0.3 stays because the y scale is 1. A length
  // of 1 spans the whole platform.
  platformObject.transform().setLocalScale({4.0f, 1.0f, 10.0f});
  platformObject.addComponent<StepPlatform>();
  auto& environment = makeObject("Environment", &levelObject);
  auto* builder = makeObject("Builder", &environment).addComponent<SimpleStepPlatformBuilder>();
  builder->sideWidth = 0.2f;
  builder->sideHeight = 0.3f;
  builder->simpleCubeTemplate = &cube;
  environment.addComponent<StepEnvironment>();
  startLevel();
  ASSERT_EQ(platformObject.children().size(), 2u);
  // Half the platform less half a rail: 0.5 - 0.025 = 0.475, so the outer faces are flush with the
  // sides. In height the rail rests on top, at 0.5 + 0.3 / 2 = 0.65.
  const float xs[] = {-0.475f, 0.475f};
  for (size_t i = 0; i < 2; ++i) {
    const engine::Transform& rail = platformObject.children()[i]->transform();
    EXPECT_VEC3_NEAR(rail.localScale(), engine::Vec3(0.05f, 0.3f, 1.0f));
    EXPECT_VEC3_NEAR(rail.localPosition(), engine::Vec3(xs[i], 0.65f, 0.0f));
  }
}

}  // namespace
}  // namespace vandoly
