// A fallen enemy that comes back: its ragdoll failure uses up one
// resurrection a second after each death; the figure gets up, is carried
// over to its next sequence's first step and, once it stands, the next
// updater drives it. A dead enemy whose ragdoll falls off the world is
// switched off.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/puppet/BipedRagdollBuilder.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/components/DisableDeadCharacterWhenBelowY.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/EnemyResurrectBehavior.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

class EnemyResurrection : public testing::StickFigureScene {
 protected:
  // The enemy object (the character root) holds the figure and its ragdoll
  // beside it (with its balance); beside the enemy, two updaters, each on
  // its own sequence.
  EnemyResurrection() : rig(makeObject("EnemyRig")), enemyObject(makeObject("Enemy", &rig)) {
    rig.setActive(false);
    figure = &instantiateFigure(&enemyObject);
    puppet = engine::BipedRagdollBuilder::build(
        engine::BipedRagdollReferences::fromAnimator(*figure->getComponent<engine::Animator>()),
        enemyObject.transform());
    balance = puppet->object().addComponent<engine::PuppetBehaviour>();
    balance->getUpDuration = 0.5f;
    first = &addUpdater("FirstUpdater", {0, 0, 0});
    next = &addUpdater("NextUpdater", {4, 0, 2});
    next->object().setActive(false);
    enemy = enemyObject.addComponent<EnemyCharacter>();
    enemy->updater = first;
    failure = enemyObject.addComponent<EnemyRagdollFailureBehavior>();
    resurrection = enemyObject.addComponent<EnemyResurrectBehavior>();
    resurrection->character = enemy;
    resurrection->nextUpdater = next;
    rig.setActive(true);
    stepFrames(2);
  }
  EnemyTimelineUpdater& addUpdater(const char* name, const engine::Vec3& stepAt) {
    engine::SceneObject& o = makeObject(name, &rig);
    auto* sequence = o.addComponent<StepSequence>();
    engine::SceneObject& step = makeObject("Step", &o);
    step.transform().setPosition(stepAt);
    step.addComponent<Step>();
    auto* updater = o.addComponent<EnemyTimelineUpdater>();
    updater->stepSequence = sequence;
    return *updater;
  }
  engine::Vec3 figurePosition() const { return figure->transform().position(); }

  engine::SceneObject& rig;
  engine::SceneObject& enemyObject;
  engine::SceneObject* figure = nullptr;
  engine::RagdollPuppet* puppet = nullptr;
  engine::PuppetBehaviour* balance = nullptr;
  EnemyTimelineUpdater* first = nullptr;
  EnemyTimelineUpdater* next = nullptr;
  EnemyCharacter* enemy = nullptr;
  EnemyRagdollFailureBehavior* failure = nullptr;
  EnemyResurrectBehavior* resurrection = nullptr;
};

TEST_F(EnemyResurrection, TheEnemyGetsUpASecondAfterItsDeathAndTakesItsNextSequence) {
  failure->resurrections = {resurrection};
  enemy->die(FailureContext{});
  ASSERT_TRUE(enemy->dead);
  EXPECT_TRUE(failure->resurrections.empty()) << "one resurrection used per death";
  EXPECT_NE(enemyObject.getComponent<DisableDeadCharacterWhenBelowY>(), nullptr);
  stepSeconds(0.9f);
  EXPECT_FALSE(resurrection->wasResurrected);

  stepSeconds(0.2f);
  EXPECT_TRUE(resurrection->wasResurrected);
  EXPECT_FALSE(first->object().activeSelf()) << "the old updater lets go at once";
  EXPECT_EQ(balance->state(), engine::PuppetBehaviourState::GetUp);
  EXPECT_TRUE(enemy->dead) << "dead until it stands";
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(puppet->muscleWeight(), 1.0f);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 1.0f);

  stepSeconds(1.5f);
  EXPECT_FALSE(enemy->dead);
  EXPECT_EQ(enemy->updater.get(), next);
  EXPECT_TRUE(next->object().activeSelf());
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.0f);
  EXPECT_EQ(enemyObject.getComponent<DisableDeadCharacterWhenBelowY>(), nullptr) << "alive again";
  EXPECT_NEAR(figurePosition().x, 4.0f, 0.05f) << "carried onto the next sequence's first step";
  EXPECT_NEAR(figurePosition().z, 2.0f, 0.05f);
}

TEST_F(EnemyResurrection, WithoutResurrectionsTheEnemyStaysDownAndFallsOffTheWorldSwitchedOff) {
  enemy->die(FailureContext{});
  stepSeconds(2.0f);
  EXPECT_FALSE(resurrection->wasResurrected);
  EXPECT_TRUE(enemyObject.activeSelf());
  EXPECT_GT(puppet->ragdollRoot()->position().y, -30.0f);
  stepSeconds(1.5f);  // nothing below it: the ragdoll falls on
  EXPECT_FALSE(enemyObject.activeSelf());
}

}  // namespace
}  // namespace vandoly
