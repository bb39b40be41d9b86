// The enemy-contact sample level from its content file, played from an input
// script: the finger starts the run, a second in the enemy appears above the
// player and drops onto it, and the real contact decides who falls. A deadly
// enemy kills the player (the level's two failures both run: the toast and
// the ragdoll, with the kick effect at the contact); a harmless one dies
// itself and is watched until it falls off the world. Held later at the
// strike's IK step, which attacks the first enemy only, the second enemy
// stands still while the first crawls on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/components/DisableDeadCharacterWhenBelowY.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/ui/ToastMessageUI.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/AllocationCount.h"

namespace vandoly {
namespace {

// The constructor prepares the switches, the manager and the level template; load() creates the
// level and play() starts the finger. They are separate so that a test can change switches before
// the level exists and choose when, or whether, input begins.
class EnemyContactSample : public testing::StickFigureScene {
 protected:
  EnemyContactSample() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    // Set before any level is made, because the tests here depend on characters being able to die.
    switches->allowDying.setEnabled(true);
    auto& managerObject = makeObject("GameManager");
    managerObject.addComponent<AnalyticsServiceHelper>();
    auto* templates = managerObject.addComponent<TemplateReferences>();
    templates->toastMessageUI = &loadTemplate("UI/ToastMessageUI");
    templates->kickEffect = &loadTemplate("Feedback/KickEffect");
    manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = templates;
    // Only the template is fetched here; the instance has to wait until load() knows which kind of
    // enemy is wanted.
    levelTemplate = &loadTemplate("Levels/EnemyContactSampleLevel");
  }
  ~EnemyContactSample() override { GameManager::Instance = nullptr; }

  void load(bool deadlyEnemy) {
    // The flag is written to the template, so the copy has it from its first moment. It is written
    // for both values, so nothing set by an earlier load remains.
    levelTemplate->transform().find("EnemyRig/Enemy")->object().getComponent<EnemyCharacter>()->killPlayerOnCollision =
        deadlyEnemy;
    level = engine::instantiate(*levelTemplate)->getComponent<StepRunnerLevel>();
    enemyObject = &level->transform().find("EnemyRig/Enemy")->object();
    enemy = enemyObject->getComponent<EnemyCharacter>();
    // The level gets one frame before its player is read.
    stepFrames(1);
    player = level->player.get();
  }
  void play(const char* script = "EnemyContactSample") {
    world.system<engine::InputSystem>().play(engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) +
                                                                        "/content/Input/" + script + ".txt"));
  }
  // Returns nothing when the limit runs out, so a caller has to check the condition itself
  // afterwards, as the tests do with an assertion.
  template <typename Done>
  void stepUntil(Done done, int limit) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
  }

  testing::DormantSwitches switches;
  GameManager* manager = nullptr;
  engine::SceneObject* levelTemplate = nullptr;
  StepRunnerLevel* level = nullptr;
  engine::SceneObject* enemyObject = nullptr;
  EnemyCharacter* enemy = nullptr;
  PlayerCharacter* player = nullptr;
};

TEST_F(EnemyContactSample, WithoutTheFingerTheEnemyStaysHidden) {
  load(true);
  // 1.5 s at 60 frames a second, the same span in which the run brings the enemy out in the next
  // test.
  stepFrames(90);
  EXPECT_FALSE(enemyObject->activeSelf());
  EXPECT_FALSE(player->dead);
}

TEST_F(EnemyContactSample, ADeadlyEnemyDroppingOntoThePlayerRunsBothFailures) {
  load(true);
  play();
  stepUntil([&] { return enemyObject->activeSelf(); }, 90);
  ASSERT_TRUE(enemyObject->activeSelf()) << "the enemy comes in with the run";
  EXPECT_GT(player->updater->timeline()->getGlobalTime(), 0.9f);
  EXPECT_FALSE(player->dead);

  stepUntil([&] { return player->dead; }, 90);
  ASSERT_TRUE(player->dead);
  EXPECT_EQ(player->failureCount, 1);
  // The contact is decided one way only: the enemy that kills survives it.
  EXPECT_FALSE(enemy->dead);

  auto* toast = TransformUtils::findInScene<ToastMessageUI>(1);
  ASSERT_NE(toast, nullptr);
  // The toast exists as soon as the player has died, but its text and colours are read a frame
  // later.
  stepFrames(1);
  EXPECT_EQ(toast->text->text, "Watch out!");
  const engine::Color shown = toast->bg->color;  // its alpha fades in with the screen
  // Both sides are built from three components, so the alpha that is still fading does not enter
  // the comparison.
  EXPECT_EQ(engine::Color(shown.r, shown.g, shown.b), engine::Color(0.8f, 0.1f, 0.1f));
  EXPECT_FALSE(toast->icon->object().activeSelf()) << "no icon was given";

  engine::Transform* kick = level->transform().find("KickEffect(Clone)");
  ASSERT_NE(kick, nullptr) << "the kick effect goes under the level";
  EXPECT_NEAR(kick->position().y, 1.0f, 0.05f) << "at the contact, on top of the player's body";
  stepSeconds(1.0f);
  EXPECT_EQ(level->transform().find("KickEffect(Clone)"), nullptr) << "gone with its particles";
  // With the frame and the second above this comes to about 3.6 s since the death, past the
  // toast's 3 s.
  stepSeconds(2.6f);
  EXPECT_EQ(TransformUtils::findInScene<ToastMessageUI>(1), nullptr) << "the toast goes after its 3 s";
}

TEST_F(EnemyContactSample, AHarmlessEnemyDiesAndIsWatchedUntilItFallsOffTheWorld) {
  load(false);
  play();
  // Up to 3 s, for the finger to start the run, the enemy to appear and then to drop.
  stepUntil([&] { return enemy->dead; }, 180);
  ASSERT_TRUE(enemy->dead);
  EXPECT_FALSE(player->dead);
  // The watcher sits on the enemy's own object and points back at its character. The test stops at
  // this set-up, with the enemy still active, and does not wait for the fall.
  auto* watcher = enemyObject->getComponent<DisableDeadCharacterWhenBelowY>();
  ASSERT_NE(watcher, nullptr);
  EXPECT_EQ(watcher->character.get(), enemy);
  EXPECT_TRUE(enemyObject->activeSelf());
}

TEST_F(EnemyContactSample, HeldAtAnIkStepForTheFirstEnemyTheSecondWaitsAndTheFirstCrawls) {
  // Both switches are set before load(), so the level already starts with them on.
  switches->ik.setEnabled(true);  // the player stops at step points
  switches->moreGuidePoints.setEnabled(true);
  load(false);
  auto* strike = level->object().getComponentInChildren<IKStepPoint>();
  // The breakpoint is read through the linear updater, so the player's updater must be of that
  // type; the cast gives null otherwise and the assertion below stops the test.
  auto* playerUpdater = dynamic_cast<LinearStepTimelineUpdater*>(player->updater.get());
  auto* first = level->transform().find("EnemyRig/EnemyUpdater")->object().getComponent<EnemyTimelineUpdater>();
  auto* second =
      level->transform().find("SecondEnemyRig/SecondEnemyUpdater")->object().getComponent<EnemyTimelineUpdater>();
  ASSERT_NE(strike, nullptr);
  ASSERT_NE(playerUpdater, nullptr);
  EXPECT_TRUE(enemy->stationary) << "the drop carries it along no path";
  play("EnemyIkStepSample");
  // The breakpoint shows that the player is being held at the strike. The guide points come later,
  // hence the separate wait for slidersPreCreated before they are counted.
  stepUntil([&] { return playerUpdater->breakpoint.get() == strike; }, 400);
  ASSERT_EQ(playerUpdater->breakpoint.get(), strike);
  EXPECT_TRUE(enemy->dead) << "it dropped onto the player on the way";
  stepUntil([&] { return strike->slidersPreCreated; }, 60);
  ASSERT_EQ(strike->guidePoints.size(), 2u);

  // Taken only once the step holds the player, so that the difference covers nothing but the held
  // time.
  const float secondBefore = second->timeline()->time;
  const float firstBefore = first->timeline()->time;
  stepFrames(30);
  ASSERT_EQ(playerUpdater->breakpoint.get(), strike) << "the finger holds the step";
  EXPECT_TRUE(second->paused);
  EXPECT_FLOAT_EQ(second->timeline()->time, secondBefore) << "the second enemy stands still";
  EXPECT_FALSE(first->paused);
  EXPECT_FLOAT_EQ(first->timeScale, EnemyTimelineUpdater::kTimeScaleBesideMultiPointIkStep);
  // The timeline's time is a fraction of its sequence, so the difference is multiplied by the
  // duration to get seconds. 30 frames are 0.5 s, and at a scale of 0.05 that makes 0.025 s.
  const float crawled = (first->timeline()->time - firstBefore) * first->timeline()->sequenceDuration();
  EXPECT_NEAR(crawled, 0.05f * 30.0f / 60.0f, 0.002f) << "seconds of its own sequence in half a second";
}

TEST_F(EnemyContactSample, ASteadyFrameOfTheEnemysRunAllocatesNothing) {
  load(false);
  play();
  stepUntil([&] { return enemyObject->activeSelf(); }, 90);
  ASSERT_TRUE(enemyObject->activeSelf());
  // Lets the one-time work of the enemy's appearance pass before counting begins.
  stepFrames(3);
  // Counts from its construction, so it must come after the warm-up frames, and nothing but the
  // measured frames may stand between it and the check.
  engine::testing::AllocationCount allocations;
  stepFrames(10);
  EXPECT_EQ(allocations.count(), 0) << allocations.places();
  // Shows that the ten frames really were plain running; a contact among them would have added the
  // work of a death to the count.
  EXPECT_FALSE(enemy->dead) << "still short of the contact";
}

}  // namespace
}  // namespace vandoly
