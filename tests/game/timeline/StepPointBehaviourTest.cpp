// Camera points' ratios and fades, custom points' switching, and the step
// behaviours they drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/posing/MoveHintUI.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/CameraStepPoint.h"
#include "game/timeline/CustomBehaviorStepPoint.h"
#include "game/timeline/DisableSceneObjectStepBehavior.h"
#include "game/timeline/EnableSceneObjectStepBehavior.h"
#include "game/timeline/EnableSceneObjectWhenDeactivatedStepBehavior.h"
#include "game/timeline/ShakeCameraStepBehavior.h"
#include "tests/game/timeline/SequenceBuilder.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using testing::SequenceBuilder;
using testing::StepLevelFixture;

// Records the ratios it is faded with instead of moving a camera.
class RecordingCameraPoint : public CameraStepPoint {
 public:
  // In order of the calls, so a test sees both how often the point was faded and with what.
  std::vector<float> fades;
  void fade(float ratio) override { fades.push_back(ratio); }
};

// Walk 0..2 s, Kick 2..4 s. "Snap" (no lead-up) sits at 1 s; "Blend" runs
// its lead-up from 2 s to 3 s.
class CameraPoints : public SequenceBuilder {
 protected:
  // The points are placed before start, which links them and lays out the times. stepTime is a
  // fraction of the step: 0.5 of Walk is 1 s, and 0.5 of Kick is 2 + 1 = 3 s, less 1 s of lead-up.
  CameraPoints() : walk(addStep("Walk", 2.0f)), kick(addStep("Kick", 2.0f)) {
    snap = makeObject("Snap", &walk.object()).addComponent<RecordingCameraPoint>();
    snap->stepTime = 0.5f;
    blend = makeObject("Blend", &kick.object()).addComponent<RecordingCameraPoint>();
    blend->stepTime = 0.5f;
    blend->leadUpDuration = 1.0f;
    start();
  }
  // Turns a global time into the step and the fraction that setTime wants: 2.5 goes to Kick as
  // (2.5 - 2) / 2 = 0.25. The border at 2.0 belongs to Kick. Both steps last 2 s, hence the fixed
  // divisor.
  void moveTo(float g) {
    Step& s = g < 2.0f ? walk : kick;
    s.setTime((g - s.globalTimeStart) / 2.0f, g);
  }
  Step& walk;
  Step& kick;
  RecordingCameraPoint* snap = nullptr;
  RecordingCameraPoint* blend = nullptr;
};

// A ratio of -1 means the point has no say at that time. No row gives both points a ratio, so the
// earlier one lets go as soon as the next lead-up begins.
TEST_F(CameraPoints, RatiosFollowTheLeadUpHoldOnePastTheStepAndEndAtTheNextLeadUp) {
  ASSERT_EQ(snap->next.get(), blend);
  ASSERT_EQ(blend->prev.get(), snap);
  const struct {
    float g, snapRatio, blendRatio;
  } cases[] = {
      {0.5f, -1.0f, -1.0f},  // before everything
      {1.0f, -1.0f, -1.0f},  // exactly at a step without lead-up: no ratio
      {1.5f, 1.0f, -1.0f},   // past it, before the next lead-up
      {2.0f, -1.0f, 0.0f},   // the next lead-up has begun
      {2.5f, -1.0f, 0.5f},
      {3.0f, -1.0f, 1.0f},
      {3.9f, -1.0f, 1.0f},  // the last point holds to the end
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(snap->getActiveRatio(c.g), c.snapRatio) << c.g;
    EXPECT_FLOAT_EQ(blend->getActiveRatio(c.g), c.blendRatio) << c.g;
  }
}

// Snap is faded at 1.5, not again at 1.7 with the same ratio, and once more when the time jumps
// back to 1.5. Blend gets 0.5 at 2.5, nothing for the repeated 2.5, and 1.0 at 3.5.
TEST_F(CameraPoints, TheSequenceFadesEveryPointOnlyOnANewRatioAndAgainOnReEntry) {
  for (float g : {0.5f, 1.0f, 1.5f, 1.7f, 2.5f, 2.5f, 3.5f, 1.5f}) moveTo(g);
  EXPECT_EQ(snap->fades, (std::vector<float>{1.0f, 1.0f}));  // left at 2.5, entered again at 1.5
  EXPECT_EQ(blend->fades, (std::vector<float>{0.5f, 1.0f}));
  // Leaving the point puts its last ratio back to -1, so the same ratio counts as new on the next
  // entry.
  EXPECT_FLOAT_EQ(blend->lastActivatedRatio, -1.0f);
}

// Counts its switches in order: "on", "off".
class RecordingBehavior : public CustomStepBehavior {
 public:
  // Holds only the switches; the times go to a list of their own, so updates between two switches
  // do not disturb the order compared.
  std::vector<std::string> calls;
  std::vector<float> times;
  void handleTimeChange(float t) override { times.push_back(t); }
  void handleActiveStateChange(bool on) override { calls.push_back(on ? "on" : "off"); }
};

// The fixture's level: its point holds the player within Kick (2..4 s).
class CustomPoints : public StepLevelFixture {
 protected:
  // The recorder shares the custom point's object, where the point finds its behaviours. Call it
  // before startLevel. The recorder field keeps only the latest one added.
  CustomBehaviorStepPoint& addCustomPoint(const std::string& name, bool duringBreakpoint) {
    engine::SceneObject& holder = makeObject(name, &kick.object());
    recorder = holder.addComponent<RecordingBehavior>();
    auto* custom = holder.addComponent<CustomBehaviorStepPoint>();
    custom->stepTime = 1.0f;  // its window, with no lead-up set, is the whole of Kick
    custom->duringBreakpoint = duringBreakpoint;
    return *custom;
  }
  RecordingBehavior* recorder = nullptr;
};

// Being inside the window makes the point active but does not switch its behaviours; that waits
// for the breakpoint. The test passes through the window, the hold and the release, checking the
// calls at each stage.
TEST_F(CustomPoints, WithDuringBreakpointTheBehavioursAreOnOnlyWhileTheBreakpointHolds) {
  CustomBehaviorStepPoint& custom = addCustomPoint("Custom", true);
  point->leadUpScale = 100.0f;  // straight to the inputs once held
  startLevel();
  // Filled in at the start: with none set, the lead-up reaches from the start of Kick to the step
  // time, 1.0 * 2 s.
  EXPECT_FLOAT_EQ(custom.leadUpDuration, 2.0f);
  ASSERT_EQ(custom.behaviors.size(), 1u);
  placeAt(2.2f);  // inside the window, nothing holds yet
  EXPECT_TRUE(custom.active);
  EXPECT_TRUE(recorder->calls.empty());
  ASSERT_GT(framesUntilHeld(), 0);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"on"}));
  // The inputs appear some frames after the hold; the cap keeps the loop finite if they never do.
  for (int n = 0; n < 200 && !point->slidersCreated; ++n) stepFrames(1);
  ASSERT_TRUE(point->slidersCreated);
  // Plays the part of a finished input, so that the next frames release the breakpoint.
  point->progress = 1.0f;
  point->completed = true;
  stepFrames(2);
  EXPECT_FALSE(updater->breakpoint);
  // The time has not left Kick, so the "off" below comes from the release and not from the end of
  // the window.
  EXPECT_LT(timeline->getGlobalTime(), 4.0f);  // still inside the window
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(recorder->times.empty());
}

// The placings at 2.2, 2.4 and 2.6 share one period and give a single "on". Going back to 1.5 ends
// it, and 2.1 opens a second one.
TEST_F(CustomPoints, WithoutDuringBreakpointOneSwitchOnAndOneOffPerPeriod) {
  addCustomPoint("Custom", false);
  startLevel();
  for (float g : {1.0f, 2.2f, 2.4f, 2.6f, 1.5f, 2.1f}) placeAt(g);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"on", "off", "on"}));
  EXPECT_NEAR(recorder->times.back(), 0.05f, 1e-4f);  // (2.1 - 2) / 2
}

// Entering the window at VeryStrong puts three more objects into the level, one for each step of
// intensity.
TEST_F(CustomPoints, ShakesOncePerIntensityStepAndRefusesAnUnknownIntensity) {
  auto& references = *manager->object().addComponent<TemplateReferences>();
  manager->templateReferences = &references;
  engine::SceneObject& shake = makeObject("Shake");
  shake.setActive(false);
  references.shakeCamera = &shake;
  CustomBehaviorStepPoint& custom = addCustomPoint("Custom", false);
  auto* shaker = custom.object().addComponent<ShakeCameraStepBehavior>();
  shaker->intensity = ShakeCameraStepBehavior::ShakeIntensity::VeryStrong;
  startLevel();
  // Counted after the start, so that only what the shake itself adds makes a difference.
  const size_t before = levelObject.children().size();
  placeAt(2.2f);
  EXPECT_EQ(levelObject.children().size(), before + 3);
  // Switched off first so that the next call is a real switch on. The value 7 is no known
  // intensity: it is logged and adds nothing.
  shaker->setActive(false);
  shaker->intensity = static_cast<ShakeCameraStepBehavior::ShakeIntensity>(7);
  shaker->setActive(true);
  EXPECT_EQ(levelObject.children().size(), before + 3);
  EXPECT_TRUE(log.contains("unknown intensity 7"));
}

// One entry and one exit drive four behaviours. The plain one follows the window, the one with
// allowDeactivating off stays on after the exit, the disabling one does the reverse, and the last
// acts only on the exit.
TEST_F(CustomPoints, ObjectBehavioursShowAndHideTheirObjects) {
  CustomBehaviorStepPoint& custom = addCustomPoint("Custom", false);
  engine::SceneObject& shown = makeObject("Shown");
  engine::SceneObject& kept = makeObject("Kept");
  engine::SceneObject& hidden = makeObject("Hidden");
  engine::SceneObject& later = makeObject("Later");
  shown.setActive(false);
  kept.setActive(false);
  later.setActive(false);
  custom.object().addComponent<EnableSceneObjectStepBehavior>()->obj = &shown;
  auto* keep = custom.object().addComponent<EnableSceneObjectStepBehavior>();
  keep->obj = &kept;
  keep->allowDeactivating = false;
  custom.object().addComponent<DisableSceneObjectStepBehavior>()->obj = &hidden;
  custom.object().addComponent<EnableSceneObjectWhenDeactivatedStepBehavior>()->obj = &later;
  startLevel();
  placeAt(2.2f);
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_TRUE(kept.activeSelf());
  EXPECT_FALSE(hidden.activeSelf());
  // Being outside the window before the first entry does not count as a deactivation.
  EXPECT_FALSE(later.activeSelf());
  placeAt(1.0f);
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_TRUE(kept.activeSelf());
  EXPECT_TRUE(hidden.activeSelf());
  EXPECT_TRUE(later.activeSelf());
}

// The switch sets an upper limit, not a fixed value: 0.3 is brought down to the constant, while
// 0.05 is already below it and stays.
TEST_F(CustomPoints, QuickCameraCapsThePresetsSmoothing) {
  switches->quickCamera.setEnabled(true);
  // The preset goes on the same object as the camera point, before startLevel, where the limit is
  // applied.
  auto addCamera = [&](const char* name, float smoothing) {
    engine::SceneObject& holder = makeObject(name, &walk.object());
    auto* preset = holder.addComponent<CameraMultiTargetDefinition>();
    preset->moveSmoothTime = smoothing;
    holder.addComponent<CameraStepPoint>()->stepTime = 0.5f;
    return preset;
  };
  CameraMultiTargetDefinition* slow = addCamera("Slow", 0.3f);
  CameraMultiTargetDefinition* quick = addCamera("Quick", 0.05f);
  startLevel();
  EXPECT_FLOAT_EQ(slow->moveSmoothTime, CameraStepPoint::kQuickCameraSmoothing);
  EXPECT_FLOAT_EQ(quick->moveSmoothTime, 0.05f);
}

// Each axis has one arrow, drawn for Left and for Up; the opposite direction reuses it with a
// negative scale. Down flips x as well as y, which amounts to a half turn instead of a mirror
// image.
TEST_F(CameraPoints, TheHintArrowShowsTheArrowOfItsDirectionTurnedToPointThatWay) {
  const struct {
    MoveHintUI::Direction direction;
    bool horizontal;
    engine::Vec3 scale;
  } cases[] = {
      {MoveHintUI::Direction::Left, true, {1, 1, 1}},
      {MoveHintUI::Direction::Right, true, {-1, 1, 1}},
      {MoveHintUI::Direction::Up, false, {1, 1, 1}},
      {MoveHintUI::Direction::Down, false, {-1, -1, 1}},
  };
  for (const auto& c : cases) {
    engine::SceneObject& screen = makeObject("Hint");
    // The hint stays inactive until its arrows and direction are set, as it chooses the arrow once
    // it is switched on.
    screen.setActive(false);
    auto* hint = screen.addComponent<MoveHintUI>();
    hint->horizontalArrow = &makeObject("Horizontal", &screen);
    hint->verticalArrow = &makeObject("Vertical", &screen);
    hint->direction = c.direction;
    screen.setActive(true);
    stepFrames(1);
    engine::SceneObject& shown = c.horizontal ? *hint->horizontalArrow : *hint->verticalArrow;
    engine::SceneObject& other = c.horizontal ? *hint->verticalArrow : *hint->horizontalArrow;
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(other.activeSelf());
    EXPECT_VEC3_NEAR(shown.transform().localScale(), c.scale);
  }
}

}  // namespace
}  // namespace vandoly
