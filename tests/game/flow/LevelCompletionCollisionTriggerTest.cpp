// The level-ending contact trigger on a step level: its colliders get their
// relays, it fires once, and after a failure again only once the player has
// resumed.
#include "game/flow/LevelCompletionCollisionTrigger.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/timeline/PlayerFailureBehavior.h"
#include "game/timeline/PlayerSuccessBehavior.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

// Replaces the failing itself with a count, so a test can tell one firing of the trigger from two.
class CountingFailure : public PlayerFailureBehavior {
 public:
  int failures = 0;
  void fail(FailureContext&) override { ++failures; }
};

class CountingSuccess : public PlayerSuccessBehavior {
 public:
  int successes = 0;
  void succeed(Character&) override { ++successes; }
};

// The trigger sits on "Finish" under the level object, with one success and one failure collider
// below it. Both collider lists and toEnableOnFailure are filled before startLevel(), so the tests
// meet a trigger that is fully wired.
class LevelCompletionCollisionTriggerTest : public testing::StepLevelFixture {
 protected:
  LevelCompletionCollisionTriggerTest() {
    failure = root.addComponent<CountingFailure>();
    success = root.addComponent<CountingSuccess>();
    auto& triggerObject = makeObject("Finish", &levelObject);
    goal = makeObject("Goal", &triggerObject).addComponent<engine::BoxCollider>();
    spikes = makeObject("Spikes", &triggerObject).addComponent<engine::BoxCollider>();
    onFailure = &makeObject("Oops", &triggerObject);
    onFailure->setActive(false);
    trigger = triggerObject.addComponent<LevelCompletionCollisionTrigger>();
    trigger->successColliders.emplace_back(goal);
    trigger->failureColliders.emplace_back(spikes);
    trigger->toEnableOnFailure = onFailure;
    startLevel();
  }
  // Fires the collider's relay directly, with no physics step. The relay is not checked for null,
  // so only a collider that was given one may be touched.
  void touch(engine::Collider* collider) { collider->object().getComponent<TriggerEventOnCollision>()->triggerEvent(); }

  CountingFailure* failure = nullptr;
  CountingSuccess* success = nullptr;
  engine::BoxCollider* goal = nullptr;
  engine::BoxCollider* spikes = nullptr;
  engine::SceneObject* onFailure = nullptr;
  LevelCompletionCollisionTrigger* trigger = nullptr;
};

TEST_F(LevelCompletionCollisionTriggerTest, EachColliderGetsARelayAndOnlyTheSuccessOnesBecomeTriggers) {
  EXPECT_EQ(trigger->level.get(), level);
  ASSERT_NE(goal->object().getComponent<TriggerEventOnCollision>(), nullptr);
  ASSERT_NE(spikes->object().getComponent<TriggerEventOnCollision>(), nullptr);
  EXPECT_TRUE(goal->isTrigger());
  EXPECT_FALSE(spikes->isTrigger());
}

// Two touches in a row give one failure, because the first sets `triggered`; resume() clears it,
// and the third touch counts as the second failure.
TEST_F(LevelCompletionCollisionTriggerTest, AFailureFiresOnceUntilThePlayerResumes) {
  touch(spikes);
  touch(spikes);
  EXPECT_EQ(failure->failures, 1);
  EXPECT_TRUE(onFailure->activeSelf());

  // Set by hand so that its clearing by resume() can be observed.
  player->finished = true;
  player->resume();
  EXPECT_FALSE(trigger->triggered);
  EXPECT_FALSE(player->finished);
  touch(spikes);
  EXPECT_EQ(failure->failures, 2);
}

// Unlike a failure, a success is not rearmed by resume(): the later touches of goal and spikes
// leave the counts at 1 and 0.
TEST_F(LevelCompletionCollisionTriggerTest, ASuccessStaysFired) {
  touch(goal);
  player->resume();
  touch(goal);
  touch(spikes);
  EXPECT_EQ(success->successes, 1);
  EXPECT_EQ(failure->failures, 0);
}

}  // namespace
}  // namespace vandoly
