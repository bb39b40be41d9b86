// Timelines that follow the player's: the time map, the enemy that waits for
// the player, the dependent object, the slider updater's private breakpoint
// and the capabilities that choose the player's updater.
#include <gtest/gtest.h>

#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/IKGameplayCapability.h"
#include "game/timeline/PlayerDependentStepTimelineUpdater.h"
#include "game/timeline/SliderGameplayCapability.h"
#include "game/timeline/SliderStepTimelineUpdater.h"
#include "game/timeline/SlowMoGameplayCapability.h"
#include "game/timeline/SwitchPlayerDependentSequence.h"
#include "game/timeline/TimelineMap.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

// The follower and both timelines are bare components on their own objects. Nothing plays them, so
// a test controls the time that the map sees by writing it to the timelines.
class TimelineMapTest : public engine::testing::WorldTest {
 protected:
  TimelineMapTest() : map(*makeObject("Follower").addComponent<TimelineMap>()) {
    map.from = makeObject("Player").addComponent<Timeline>();
    map.to = makeObject("Enemy").addComponent<Timeline>();
  }
  // Puts a mapping straight onto the stack without going through tick(), so the spacing that
  // tick() keeps between mappings does not apply here.
  void push(float from, float to) { map.stack.push({from, to}); }
  // The player's timeline is at `seconds` (the follower at half of it).
  void tickAt(float seconds) {
    // Both times have to be in place before tick(), because the mapping it may add pairs the two
    // values it finds at that moment.
    map.from->lastGlobalTime = seconds;
    map.to->lastGlobalTime = seconds / 2.0f;
    map.tick();
  }
  TimelineMap& map;
};

TEST_F(TimelineMapTest, APlayerTimeBetweenTwoMappingsIsInterpolated) {
  push(0.0f, 0.0f);
  push(0.2f, 0.1f);
  push(0.4f, 0.3f);
  struct Case {
    float player;
    float follower;
  };
  for (const Case& c : {Case{0.3f, 0.2f}, Case{0.1f, 0.05f}, Case{0.4f, 0.3f}, Case{0.5f, -1.0f}, Case{0.0f, -1.0f}})
    EXPECT_NEAR(map.getToTimeForFromTime(c.player), c.follower, 1e-6f) << "player time " << c.player;
}

// -1 is the answer for "not known". A single mapping has no second one to interpolate towards, so
// even its own player time gives -1.
TEST_F(TimelineMapTest, FewerThanTwoMappingsAnswerNothing) {
  EXPECT_FLOAT_EQ(map.getToTimeForFromTime(0.0f), -1.0f);
  push(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(map.getToTimeForFromTime(0.0f), -1.0f);
}

// A rewind first drops the mappings later than the new player time, then the usual spacing rule
// decides whether one is added. Back at 3.49 the kept ones run from 0 to 3.25, which is 14. The
// gap of 0.24 s is wide enough, so a 15th is added at 3.49. Back at 3.4 the gap is only 0.15 s, so
// 14 remain and 3.25 stays the newest.
TEST_F(TimelineMapTest, OneMappingPerIntervalAndARewindDropsTheNewerOnes) {
  struct Case {
    float rewindTo;
    float newestAfter;  // a new mapping only when the newest kept one is 0.2 s older
    std::size_t size;
  };
  for (const Case& c : {Case{3.49f, 3.49f, 15u}, Case{3.4f, 3.25f, 14u}, Case{3.5f, 3.5f, 15u}}) {
    // The cases share one map, so each starts from an empty stack.
    map.stack = {};
    // Every other tick is too soon: mappings at 0, 0.25, … 5 s.
    for (int k = 0; k <= 40; ++k) tickAt(0.125f * static_cast<float>(k));
    // 41 ticks 0.125 s apart cover 0 to 5 s. Every second one adds a mapping, which makes 21.
    // Steps of 0.125 are exact in binary, so rounding cannot shift the count.
    ASSERT_EQ(map.stack.getSize(), 21u);
    tickAt(c.rewindTo);
    EXPECT_FLOAT_EQ(map.stack.last().from, c.newestAfter) << "rewound to " << c.rewindTo;
    EXPECT_FLOAT_EQ(map.stack.last().to, c.newestAfter / 2.0f);
    EXPECT_EQ(map.stack.getSize(), c.size) << "rewound to " << c.rewindTo;
  }
}

// Pushing 0 to 50 makes 51 mappings, one too many, so the oldest (0) falls out and item 0 becomes
// 1. Items are counted from the oldest, while last() and pop() work on the newest.
TEST_F(TimelineMapTest, TheStackKeepsTheNewestFifty) {
  for (int i = 0; i <= 50; ++i) push(static_cast<float>(i), 0.0f);
  EXPECT_EQ(map.stack.getSize(), 50u);
  EXPECT_FLOAT_EQ(map.stack.getItem(0).from, 1.0f);
  EXPECT_FLOAT_EQ(map.stack.last().from, 50.0f);
  map.stack.pop();
  EXPECT_FLOAT_EQ(map.stack.last().from, 49.0f);
}

// The player's sequence of the step level followed by an enemy and a door.
class Followers : public testing::StepLevelFixture {
 protected:
  // The enemy waits until the player reaches 2 s and has a single 4 s step. Its updater sits
  // beside the figure, not under it, so switching the figure off leaves the updater's own object
  // on.
  Followers() {
    switches->ik.setEnabled(false);
    enemyObject = &makeObject("Enemy", &levelObject);
    enemy = makeObject("Figure", enemyObject).addComponent<EnemyCharacter>();
    auto& enemySequence = *enemyObject->addComponent<StepSequence>();
    addStep("Punch", 4.0f, enemyObject);
    enemyUpdater = makeObject("EnemyUpdater", enemyObject).addComponent<EnemyTimelineUpdater>();
    enemyUpdater->stepSequence = &enemySequence;
    enemyUpdater->autoplay = true;
    enemyUpdater->globalTimeToEnable = 2.0f;
    enemyUpdater->disableEnemySceneObjectWhenPaused = true;
  }
  float playerSeconds() const { return timeline->getGlobalTime(); }

  engine::SceneObject* enemyObject = nullptr;
  EnemyCharacter* enemy = nullptr;
  EnemyTimelineUpdater* enemyUpdater = nullptr;
};

// The checks stand 0.1 s either side of the 2 s start, so they do not depend on which frame
// crosses it. What is hidden is the figure, not the whole enemy object.
TEST_F(Followers, AnEnemyIsHiddenUntilThePlayerReachesItsStartAndAgainAfterARewindBeforeIt) {
  startLevel();
  EXPECT_FALSE(enemy->object().activeSelf());
  while (playerSeconds() < 1.9f) stepFrames(1);
  const float enemyBefore = enemyUpdater->timeline()->time;
  EXPECT_FALSE(enemy->object().activeSelf());
  while (playerSeconds() < 2.1f) stepFrames(1);
  EXPECT_TRUE(enemy->object().activeSelf());
  stepFrames(5);
  EXPECT_GT(enemyUpdater->timeline()->time, enemyBefore);  // it runs at its own pace
  placeAt(1.0f);
  EXPECT_TRUE(enemyUpdater->paused);
  EXPECT_FALSE(enemy->object().activeSelf());
}

// The scale follows the breakpoint in the player's updater from frame to frame. That is why a
// frame is stepped after setting it and again after clearing it, when the enemy is back at full
// speed.
TEST_F(Followers, AnEnemySlowsWhileThePlayerIsHeldAtAStepPoint) {
  startLevel();
  updater->breakpoint = point;
  stepFrames(1);
  EXPECT_FLOAT_EQ(enemyUpdater->timeScale, EnemyTimelineUpdater::kTimeScaleWhilePlayerHeld);
  updater->breakpoint = nullptr;
  stepFrames(1);
  EXPECT_FLOAT_EQ(enemyUpdater->timeScale, 1.0f);
}

// The door's time is worked out from the player's and does not run by itself. Just after 0.4 s the
// sum 0.4 + 0.5 − 1.0 is still negative, so the door is paused at 0.
TEST_F(Followers, ADependentObjectShowsThePlayersGlobalTimeFromItsStart) {
  auto& doorObject = makeObject("Door", &levelObject);
  auto& doorSequence = *doorObject.addComponent<StepSequence>();
  addStep("Open", 2.0f, &doorObject);
  auto* door = makeObject("DoorUpdater", &doorObject).addComponent<PlayerDependentStepTimelineUpdater>();
  door->stepSequence = &doorSequence;
  door->globalTimeToEnable = 1.0f;
  door->globalTimeOffset = 0.5f;
  startLevel();
  while (playerSeconds() < 0.4f) stepFrames(1);
  EXPECT_TRUE(door->paused);
  EXPECT_FLOAT_EQ(door->timeline()->time, 0.0f);
  placeAt(1.5f);
  stepFrames(1);
  // Player 1.5 s + 0.5 − 1.0 = 1.0 s of the door's 2 s.
  EXPECT_NEAR(door->timeline()->getGlobalTime(), 1.0f, 0.021f);  // within the frame's step
}

// At the hand-over the time reached so far becomes the door's offset. The new player timeline
// starts again from 0, so without the offset the door would jump back from 3 s to its beginning.
TEST_F(Followers, WhenThePlayersSequenceHandsOverTheDependentObjectContinuesFromWhereItWas) {
  auto& doorObject = makeObject("Door", &levelObject);
  auto& doorSequence = *doorObject.addComponent<StepSequence>();
  addStep("Open", 10.0f, &doorObject);
  auto* door = makeObject("DoorUpdater", &doorObject).addComponent<PlayerDependentStepTimelineUpdater>();
  door->stepSequence = &doorSequence;
  auto& nextObject = makeObject("NextSequence", &levelObject);
  auto& next = *nextObject.addComponent<StepSequence>();
  addStep("Dance", 4.0f, &nextObject);
  auto* nextUpdater = makeObject("NextUpdater", &nextObject).addComponent<LinearStepTimelineUpdater>();
  nextUpdater->stepSequence = &next;
  auto* handOver = root.addComponent<SwitchPlayerDependentSequence>();
  handOver->playerDependentUpdater = door;
  startLevel();
  placeAt(3.0f);

  // With autoplay off the first timeline stays at 3 s during the hand-over frame, so the offset
  // comes out as exactly 3.
  updater->autoplay = false;      // the first sequence has reached its end
  player->updater = nextUpdater;  // and the next one takes the player over
  handOver->succeed(*player);
  EXPECT_EQ(door->playerTimeline.get(), timeline);  // at the end of the frame
  stepFrames(1);
  EXPECT_EQ(door->playerTimeline.get(), next.timeline.get());
  EXPECT_FLOAT_EQ(door->globalTimeOffset, 3.0f);
  // The next sequence starts running only now, after the offset has been checked. From here the
  // door shows 3 s plus the new player time, about 4 s of its 10 after one second.
  nextUpdater->autoplay = true;
  stepSeconds(1.0f);
  EXPECT_NEAR(door->timeline()->getGlobalTime(), 3.0f + next.timeline->lastGlobalTime, 0.021f);
}

class Capabilities : public testing::StepLevelFixture {
 protected:
  // An updater of the player's sequence on its own object, named after it.
  template <typename Updater>
  Updater* updaterNamed(const std::string& name) {
    // Each updater gets its own object because the tests look at whole objects being switched on
    // or off. They all share the one sequence, and therefore one timeline.
    auto* u = makeObject(name, &root).addComponent<Updater>();
    u->stepSequence = sequence;
    return u;
  }
  template <typename Capability>
  Capability* capabilityFor(StepTimelineUpdater* u) {
    auto* c = levelObject.addComponent<Capability>();
    c->updater = u;
    return c;
  }
};

// The IK and slider updaters both stay on. The player gets the slider's, whose capability was
// added later, and the slow-motion updater's object is switched off.
TEST_F(Capabilities, EveryCapabilityIsSwitchedOffAndTheLastEnabledDrivesThePlayer) {
  switches->sliders.setEnabled(true);
  auto* slider = updaterNamed<SliderStepTimelineUpdater>("SliderUpdater");
  auto* slowMo = updaterNamed<LinearStepTimelineUpdater>("SlowMoUpdater");
  capabilityFor<IKGameplayCapability>(updater);
  capabilityFor<SliderGameplayCapability>(slider);
  capabilityFor<SlowMoGameplayCapability>(slowMo);
  startLevel();
  EXPECT_EQ(player->updater.get(), slider);
  EXPECT_TRUE(updater->object().activeSelf());
  EXPECT_TRUE(slider->object().activeSelf());
  EXPECT_FALSE(slowMo->object().activeSelf());
  EXPECT_EQ(level->updaters.size(), 2u);  // the live ones
  // Two live updaters still give one timeline, since both work on the same sequence.
  EXPECT_EQ(level->timelines.size(), 1u);
}

// The IK mode is off here, yet the object of its updater stays on. Only the player's choice of
// updater moves to the slow-motion one.
TEST_F(Capabilities, WithSlowMotionOnTheIkCapabilityLeavesItsUpdaterAlone) {
  switches->ik.setEnabled(false);
  switches->slowMo.setEnabled(true);
  auto* slowMo = updaterNamed<LinearStepTimelineUpdater>("SlowMoUpdater");
  capabilityFor<IKGameplayCapability>(updater);
  capabilityFor<SlowMoGameplayCapability>(slowMo);
  startLevel();
  EXPECT_TRUE(updater->object().activeSelf());
  EXPECT_EQ(player->updater.get(), slowMo);
}

// The step point's object is switched both ways: on when the level starts with the IK mode on, and
// off as soon as the capability is disabled.
TEST_F(Capabilities, TheIkStepPointsPlayOnlyWhileTheIkModeIsOn) {
  switches->ik.setEnabled(true);
  auto& pointObject = makeObject("IKStepPoint", &root);
  pointObject.setActive(false);  // switched on by the capability alone
  pointObject.addComponent<IKStepPoint>();
  auto* ik = capabilityFor<IKGameplayCapability>(updater);
  startLevel();
  EXPECT_TRUE(pointObject.activeSelf());
  ik->setCapabilityEnabled(false);
  EXPECT_FALSE(pointObject.activeSelf());
}

// The slider updater does hold the step point in its breakpoint field, but isBreakpointActive()
// and getBreakpoint() report none. Code that needs the held point has to read the field itself.
TEST_F(Capabilities, TheSliderUpdaterKeepsItsBreakpointToItself) {
  switches->ik.setEnabled(false);
  switches->sliders.setEnabled(true);
  auto* slider = updaterNamed<SliderStepTimelineUpdater>("SliderUpdater");
  slider->autoplay = true;
  capabilityFor<IKGameplayCapability>(updater);
  capabilityFor<SliderGameplayCapability>(slider);
  startLevel();
  // Placed just before the window, the autoplaying slider updater runs into it within the next two
  // frames and picks up the point.
  placeAt(kWindowStart - 0.01f);
  stepFrames(2);
  ASSERT_EQ(slider->breakpoint.get(), point);
  EXPECT_FALSE(slider->isBreakpointActive());
  EXPECT_EQ(slider->getBreakpoint(), nullptr);
  slider->forceAdvanceBreakpoint();  // the base slot: ignored
  EXPECT_FALSE(point->shouldForceDeactivate);
  // Only the slider's own call releases the point, and the field is checked after one more frame.
  slider->forceAdvanceSliderBreakpoint();
  stepFrames(1);
  EXPECT_FALSE(slider->breakpoint);
}

}  // namespace
}  // namespace vandoly
