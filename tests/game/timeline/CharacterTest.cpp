/*
 * Exercises how characters die, recover, succeed and finish a level. Tests start the fixture's
 * level, place its timeline at a chosen time, and then kill a character either by calling die or
 * by dropping a physical obstacle on the player's body. A recording failure behaviour on the
 * player's object counts what gets through the character's own checks. The switches, the level and
 * the timeline updater are shared state, so settings that decide about a hit are made before the
 * hit lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/timeline/AnimationSuccessBehavior.h"
#include "game/timeline/CompositePlayerFailureBehavior.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/RagdollFailureBehavior.h"
#include "game/timeline/StepObstacle.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

// Records what reaches it.
class RecordingFailureBehavior : public PlayerFailureBehavior {
 public:
  int failures = 0;
  // One entry per call, so a comparison with a whole vector checks the number of calls as well as
  // the progress.
  std::vector<float> recoveries;
  FailureContext lastContext;
  // Runs the base behaviour first and copies the context afterwards, so the copy includes whatever
  // the base changed. The copy stays readable once die has returned.
  void fail(FailureContext& context) override {
    PlayerFailureBehavior::fail(context);
    ++failures;
    lastContext = context;
  }
  void setRecoverProgress(PlayerCharacter&, float progress, float) override { recoveries.push_back(progress); }
};

const engine::TypeRegistration<RecordingFailureBehavior, PlayerFailureBehavior> recordingFailureType(
    "RecordingFailureBehavior");

class CharacterTest : public testing::StepLevelFixture {
 protected:
  // The box gives a falling obstacle something to touch. It hangs under the player's root, so a
  // hit on it counts as a hit on the player.
  CharacterTest() {
    engine::SceneObject& body = makeObject("Body", &root);
    body.addComponent<engine::BoxCollider>();
  }
  // An obstacle ball dropped onto the player's body, landing within `frames`, then removed.
  void dropObstacle(int frames = 40) {
    engine::SceneObject& ball = makeObject("Ball");
    // With a radius of 0.25 the ball's underside starts 1.25 above the root, clear of the body, so
    // the contact comes from falling and not from overlapping at creation.
    ball.transform().setPosition(root.transform().position() + engine::Vec3{0.0f, 1.5f, 0.0f});
    ball.addComponent<engine::SphereCollider>()->setRadius(0.25f);
    ball.addComponent<engine::Rigidbody>();
    ball.addComponent<StepObstacle>();
    stepFrames(frames);
    // Removed at once, so the ball cannot strike again in later frames.
    engine::destroyImmediate(&ball);
  }
  // Starts just before the window so that a single frame reaches it. A failed ASSERT here leaves
  // only this helper, and the calling test goes on.
  void holdAtPoint() {
    placeAt(kWindowStart - 0.01f);
    ASSERT_EQ(framesUntilHeld(1), 1);
  }
  // Adds a further recorder with each call, which is how a test gets two behaviours on one object.
  RecordingFailureBehavior& recordFailures() { return *root.addComponent<RecordingFailureBehavior>(); }
};

struct HitCase {
  const char* name;
  bool allowDying;
  bool dontDieWithoutBreakpoint;
  // Where the player stands when hit: no point reached, held at one that may not kill, held at one
  // that may, or already past it.
  enum Breakpoint { None, HeldUnkillable, Held, Passed } breakpoint;
  bool dies;
};

class CharacterHitTest : public CharacterTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CharacterHitTest, APhysicsHitKillsOnlyWhenTheSwitchesAllowIt) {
  const HitCase& c = GetParam();
  switches->allowDying.setEnabled(c.allowDying);
  switches->dontDieWithoutBreakpoint.setEnabled(c.dontDieWithoutBreakpoint);
  sequence->allowCompletingLevel = false;
  startLevel();
  RecordingFailureBehavior& recorder = recordFailures();
  if (c.breakpoint != HitCase::None) {
    // Set before the point is reached, so it is in force from the moment the point holds.
    point->allowKilling = c.breakpoint != HitCase::HeldUnkillable;
    holdAtPoint();
    if (c.breakpoint == HitCase::Passed) {
      // Leaves the point properly, and the ASSERT below confirms that it now counts as the
      // previous one. Otherwise the case could pass while the player was still held.
      updater->forceAdvanceBreakpoint();
      stepFrames(1);
      ASSERT_EQ(updater->getPreviousBreakpoint(), point);
    }
  }
  // Keeps the timeline from playing on during the 40 frames in which the ball falls.
  updater->autoplay = false;
  dropObstacle();
  EXPECT_EQ(player->dead, c.dies);
  EXPECT_EQ(player->failureCount, c.dies ? 1 : 0);
  EXPECT_EQ(recorder.failures, c.dies ? 1 : 0);
  if (c.dies) {
    EXPECT_EQ(recorder.lastContext.player.get(), player);
    EXPECT_LT(recorder.lastContext.position().y, 0.6f) << "the contact point, on top of the body";
    EXPECT_GT(recorder.lastContext.position().y, 0.4f);
  }
}

// The two OnlyWithBreakpoint rows differ just in the player's place: a held point allows the
// death, a passed one does not. With dontDieWithoutBreakpoint off, the passed point no longer
// prevents it, and neither does having no point at all.
INSTANTIATE_TEST_SUITE_P(GatingSwitches, CharacterHitTest,
                         ::testing::Values(HitCase{"DyingOff", false, false, HitCase::None, false},
                                           HitCase{"NoBreakpoint", true, false, HitCase::None, true},
                                           HitCase{"HeldPointThatCannotKill", true, false, HitCase::HeldUnkillable,
                                                   false},
                                           HitCase{"HeldPointOnlyWithBreakpoint", true, true, HitCase::Held, true},
                                           HitCase{"PassedPointOnlyWithBreakpoint", true, true, HitCase::Passed, false},
                                           HitCase{"PassedPoint", true, false, HitCase::Passed, true}),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, HitsWhileDeadAreNotCounted) {
  switches->allowDying.setEnabled(true);
  startLevel();
  RecordingFailureBehavior& recorder = recordFailures();
  int heard = 0;
  player->dieListeners.add([&] { ++heard; });
  // Of three calls in a row only the first may count, for the counter, the listener and the
  // behaviour alike.
  for (int i = 0; i < 3; ++i) player->die(FailureContext{});
  EXPECT_EQ(player->failureCount, 1);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(recorder.failures, 1);
  EXPECT_TRUE(player->diedRecently());
  // Clears the dead flag but keeps the count, so the next death makes it 2 and not 1.
  player->resume();
  EXPECT_FALSE(player->dead);
  player->die(FailureContext{});
  EXPECT_EQ(player->failureCount, 2);
}

TEST_F(CharacterTest, TwoFailureBehavioursShareOneCompositeAndBothRecover) {
  switches->allowDying.setEnabled(true);
  sequence->allowCompletingLevel = false;
  startLevel();
  updater->autoplay = false;
  RecordingFailureBehavior& onPlayer = recordFailures();
  RecordingFailureBehavior& onSequence = recordFailures();  // the sequence shares the player's object here
  placeAt(2.0f);

  player->die(FailureContext{});
  auto* composite = dynamic_cast<CompositePlayerFailureBehavior*>(player->getFailureBehavior());
  ASSERT_TRUE(composite);
  EXPECT_EQ(composite->behaviours.size(), 2u);
  EXPECT_EQ(onPlayer.failures, 1);
  EXPECT_EQ(onSequence.failures, 1);

  placeAt(1.5f);  // the rewind runs back half a second of the 1 s recovery
  // The death was at 2.0 and the timeline now stands at 1.5, so 0.5 of 1 s is recovered. The
  // comparison also fails if a behaviour is told twice.
  EXPECT_EQ(onPlayer.recoveries, std::vector<float>{0.5f});
  EXPECT_EQ(onSequence.recoveries, std::vector<float>{0.5f}) << "recovery reaches every member";

  // The composite sits on the same object and is a failure behaviour too. If the second death
  // gathered it along with the others, it would pass the failure on again and the recorder would
  // count more than 2.
  player->resume();
  player->die(FailureContext{});
  EXPECT_EQ(onPlayer.failures, 2) << "the composite is not collected as a third member";
  EXPECT_EQ(root.getComponents<CompositePlayerFailureBehavior>().size(), 1u);
}

TEST_F(CharacterTest, WithoutBehavioursTheDefaultsAreAddedOnce) {
  switches->allowDying.setEnabled(true);
  startLevel();
  PlayerFailureBehavior* first = player->getFailureBehavior();
  EXPECT_TRUE(dynamic_cast<RagdollFailureBehavior*>(first));
  // The first call adds the default and later calls must find it again, or each lookup would pile
  // up another component.
  EXPECT_EQ(player->getFailureBehavior(), first);
  EXPECT_TRUE(dynamic_cast<AnimationSuccessBehavior*>(player->getSuccessBehavior()));
  EXPECT_EQ(root.getComponents<PlayerSuccessBehavior>().size(), 1u);
}

TEST_F(CharacterTest, FailingWithoutRewindStopsAutoplay) {
  switches->allowDying.setEnabled(true);
  startLevel();
  // An explicit behaviour takes the place of the default ragdoll, so only its own setting decides
  // about the rewind.
  auto& behaviour = *root.addComponent<PlayerFailureBehavior>();
  behaviour.allowRewinding = false;
  placeAt(1.0f);
  player->die(FailureContext{});
  EXPECT_FALSE(updater->autoplay);
  // The stored time is not the placed one: a death at 1.0 is kept as 0.25.
  EXPECT_FLOAT_EQ(player->dieTime, 0.25f);
}

// The end of the player's timeline wins the level: at once on runner levels,
// after at least 1 s on others.
TEST_F(CharacterTest, ReachingTheEndFinishesTheLevel) {
  // Both kinds of level run on the same objects, so finished and autoplay are reset for each pass
  // and the level is started once.
  for (bool runner : {true, false}) {
    SCOPED_TRACE(runner ? "runner level" : "step level");
    level->runner = runner;
    level->finished = false;
    updater->autoplay = true;
    if (!timeline) startLevel();
    placeAt(3.9f);
    // Six frames carry the timeline from 3.9 over its end, which stops autoplay. Two more are
    // enough for a runner level to finish, while the other kind must still be open until a further
    // second has passed.
    stepFrames(6);
    EXPECT_FALSE(updater->autoplay);
    stepFrames(2);
    EXPECT_EQ(level->isFinished(), runner);
    stepSeconds(1.0f);
    EXPECT_TRUE(level->isFinished());
  }
}

TEST_F(CharacterTest, AnEnemysDeathAdvancesTheHeldPoint) {
  engine::SceneObject& enemyObject = makeObject("Enemy", &levelObject);
  auto& enemy = *enemyObject.addComponent<EnemyCharacter>();
  startLevel();
  holdAtPoint();
  FailureContext context;
  // Names the player as the killer, whose held point has to take note of the enemy's death and
  // then let go.
  context.killer = player;
  enemy.die(std::move(context));
  EXPECT_TRUE(enemy.dead);
  EXPECT_TRUE(point->didEnemyDieDuringBreakpoint);
  // Nothing was added to the enemy, so this is its default, and a different one from the player's
  // ragdoll.
  EXPECT_TRUE(dynamic_cast<EnemyRagdollFailureBehavior*>(enemy.getFailureBehavior()));
  stepFrames(1);
  EXPECT_FALSE(updater->breakpoint) << "the player's point let go";
  EXPECT_EQ(enemy.getSuccessBehavior(), nullptr) << "enemies have no default success";
}

}  // namespace
}  // namespace vandoly
