// What characters spawn from the shared templates when they die or fail, and
// the smaller success and failure behaviours.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/AnimationClipSuccessBehavior.h"
#include "game/timeline/AnimationFailureBehavior.h"
#include "game/timeline/EnableSceneObjectPlayerSuccessBehavior.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "game/components/ParticleSystemAutoDestroy.h"
#include "game/feedback/RotateYawConstantly.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyKillsPlayerStepBehavior.h"
#include "game/timeline/RotateYawConstantlySuccessBehavior.h"
#include "game/timeline/ForceAdvanceBreakpointSuccessBehavior.h"
#include "game/timeline/SwitchSequencePlayerSuccessBehavior.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

class CharacterOutcomeTest : public testing::StepLevelFixture {
 protected:
  // Dying is allowed for the whole fixture, and the templates are attached to the manager before a
  // test starts the level. A test that needs another template adds it to the same component.
  CharacterOutcomeTest() {
    switches->allowDying.setEnabled(true);
    templates = manager->object().addComponent<TemplateReferences>();
    manager->templateReferences = templates;
    templates->shakeCamera = &templateObject("Shake");
    templates->invisibleRescueGroundToPreventInfiniteFall = &templateObject("Ground");
  }
  // Templates stay switched off and sit outside the level, so they neither run themselves nor turn
  // up in countBelowLevel. What a death spawns is told apart by the "(Clone)" at the end of its
  // name.
  engine::SceneObject& templateObject(const char* name) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return o;
  }
  // Looks at direct children only, so a clone placed deeper in the level would not be counted.
  int countBelowLevel(const std::string& name) const {
    int n = 0;
    const engine::Transform& t = levelObject.transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (t.child(i)->object().name() == name) ++n;
    return n;
  }

  TemplateReferences* templates = nullptr;
};

TEST_F(CharacterOutcomeTest, EachDeathShakesTheCameraOnceUnderTheLevel) {
  engine::SceneObject& enemyObject = makeObject("Enemy", &levelObject);
  auto& enemy = *enemyObject.addComponent<EnemyCharacter>();
  startLevel();
  enemy.die(FailureContext{});
  // The second call must leave the count at 1. The player's death afterwards brings it to 2, so
  // the limit holds per character and not per level.
  enemy.die(FailureContext{});  // already dead
  EXPECT_EQ(countBelowLevel("Shake(Clone)"), 1);
  player->die(FailureContext{});
  EXPECT_EQ(countBelowLevel("Shake(Clone)"), 2);
}

// Player or enemy, a death leaves the kick effect at the hit under the level,
// looking along the hit normal at the template's own scale.
TEST_F(CharacterOutcomeTest, EachDeathLeavesTheKickEffectAtTheHit) {
  engine::SceneObject& kick = templateObject("Kick");
  kick.transform().setLocalScale({2.0f, 2.0f, 2.0f});
  kick.addComponent<engine::ParticleSystem>();
  templates->kickEffect = &kick;
  // The level is shrunk to show that the effect keeps its local scale. The clone must still read 2
  // below a parent at 0.5, which is a size of 1 in the world.
  levelObject.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  auto& enemy = *makeObject("Enemy", &levelObject).addComponent<EnemyCharacter>();
  startLevel();
  // An initializer list needs a single element type, hence the casts of both characters to their
  // common base.
  for (Character* c : {static_cast<Character*>(player), static_cast<Character*>(&enemy)}) {
    // Built anew for each character, because die takes the context by move.
    FailureContext hit;
    hit.setPosition({1.0f, 2.0f, 3.0f});
    hit.setNormal({1.0f, 0.0f, 0.0f});
    c->die(std::move(hit));
  }
  ASSERT_EQ(countBelowLevel("Kick(Clone)"), 2);
  // find returns one of the two clones. Either will do, as both deaths were given the same
  // position and normal.
  const engine::Transform& effect = *levelObject.transform().find("Kick(Clone)");
  EXPECT_VEC3_WITHIN(effect.position(), engine::Vec3(1.0f, 2.0f, 3.0f), 1e-5f);
  EXPECT_VEC3_WITHIN(effect.forward(), engine::Vec3(1.0f, 0.0f, 0.0f), 1e-5f);
  EXPECT_VEC3_WITHIN(effect.localScale(), engine::Vec3(2.0f, 2.0f, 2.0f), 1e-6f);
  // The template has no such component, so the spawning code must have added it to the clone.
  EXPECT_NE(effect.object().getComponent<ParticleSystemAutoDestroy>(), nullptr);
}

TEST_F(CharacterOutcomeTest, ARagdollFallIsCaughtBelowTheFigureUntilItRecovers) {
  root.transform().setPosition({1.0f, 2.0f, 3.0f});
  startLevel();
  player->die(FailureContext{});
  ASSERT_EQ(countBelowLevel("Ground(Clone)"), 1);
  engine::Transform* ground = levelObject.transform().find("Ground(Clone)");
  // The ground appears 30 units straight below the figure: height 2 becomes -28, while x and z
  // stay as they were.
  EXPECT_EQ(ground->position(), (engine::Vec3{1.0f, -28.0f, 3.0f}));
  // A progress of 0.1 is enough, so the ground goes when recovery begins and not when it ends. The
  // frame that follows gives the removal time to take effect.
  player->getFailureBehavior()->setRecoverProgress(*player, 0.1f, 1.0f);
  stepFrames(1);
  EXPECT_EQ(countBelowLevel("Ground(Clone)"), 0);
}

TEST_F(CharacterOutcomeTest, WithoutTemplatesADeathSpawnsNothing) {
  // With no templates a death must still mark the player dead. Comparing the child count before
  // and after catches a spawned object of whatever name.
  manager->templateReferences = nullptr;
  startLevel();
  const int before = levelObject.transform().childCount();
  player->die(FailureContext{});
  EXPECT_TRUE(player->dead);
  EXPECT_EQ(levelObject.transform().childCount(), before);
}

TEST_F(CharacterOutcomeTest, OutlinedCharactersWearTheOutlineMaterial) {
  // The test owns the material and hands out its bare address, so the material has to live until
  // the last check on the renderer.
  auto outline = std::make_unique<engine::Material>();
  templates->characterMaterialWithOutline = outline.get();
  auto* skin = makeObject("Skin", &root).addComponent<engine::SkinnedMeshRenderer>();
  // The skin and the switch are both in place before the level starts. The material is checked
  // straight after the start, with no death or success in between.
  switches->outlineCharacters.setEnabled(true);
  startLevel();
  EXPECT_EQ(skin->sharedMaterial(), outline.get());
}

TEST_F(CharacterOutcomeTest, TheSmallSuccessesRevealSwitchAndRelease) {
  startLevel();
  engine::SceneObject& door = makeObject("Door", &levelObject);
  door.setActive(false);
  // Three success behaviours end up on the same object, and the single succeed call below has to
  // run all of them.
  root.addComponent<EnableSceneObjectPlayerSuccessBehavior>()->objects = {&door};
  root.addComponent<ForceAdvanceBreakpointSuccessBehavior>();
  engine::SceneObject& nextRoot = makeObject("NextPlayer", &levelObject);
  auto* next = nextRoot.addComponent<PlayerCharacter>();
  engine::SceneObject& nextUpdaterObject = makeObject("NextUpdater", &nextRoot);
  // The next player's updater starts switched off, so finding it on afterwards shows that the
  // switch did more than change the level's player.
  nextUpdaterObject.setActive(false);
  next->updater = nextUpdaterObject.addComponent<LinearStepTimelineUpdater>();
  root.addComponent<SwitchSequencePlayerSuccessBehavior>()->player = next;

  // Puts the timeline just short of the point's window and lets one frame carry it in. Without a
  // held point there would be nothing for the force advance to let go.
  placeAt(kWindowStart - 0.01f);
  ASSERT_EQ(framesUntilHeld(1), 1);
  player->succeed();
  EXPECT_TRUE(door.activeSelf());
  EXPECT_TRUE(point->shouldForceDeactivate) << "the held point was let go";
  EXPECT_EQ(level->player.get(), next);
  EXPECT_TRUE(nextUpdaterObject.activeSelf());
}

TEST_F(CharacterOutcomeTest, ACirclingSuccessSetsTheCameraTurning) {
  startLevel();
  root.addComponent<RotateYawConstantlySuccessBehavior>()->speed = 15.0f;
  // The success must leave a turning component on the same object and pass its own speed of 15 on
  // to it.
  player->succeed();
  auto* spin = root.getComponent<RotateYawConstantly>();
  ASSERT_NE(spin, nullptr);
  EXPECT_FLOAT_EQ(spin->speed, 15.0f);
}

TEST_F(CharacterOutcomeTest, TheDeadlyStepBehaviourMakesTheEnemyDeadlyWhileItIsOn) {
  auto& enemy = *makeObject("Enemy", &levelObject).addComponent<EnemyCharacter>();
  auto& deadly = *makeObject("Deadly", &levelObject).addComponent<EnemyKillsPlayerStepBehavior>();
  deadly.enemy = &enemy;
  startLevel();
  // The return value tells whether the state changed: true for off to on, false for on to on, true
  // for on to off.
  EXPECT_TRUE(deadly.setActive(true));
  EXPECT_TRUE(enemy.killPlayerOnCollision);
  // Cleared by hand so that a repeated activation would show. Had the second setActive(true)
  // reached the behaviour again, the flag would be back to true.
  enemy.killPlayerOnCollision = false;
  EXPECT_FALSE(deadly.setActive(true)) << "no change, no call";
  EXPECT_FALSE(enemy.killPlayerOnCollision);
  EXPECT_TRUE(deadly.setActive(false));
  EXPECT_FALSE(enemy.killPlayerOnCollision);
}

TEST_F(CharacterOutcomeTest, AClipSuccessStopsTheRunAndFinishesTheLevel) {
  startLevel();
  root.addComponent<AnimationClipSuccessBehavior>();
  // Raised first so that its later false means something: the success has to clear both this flag
  // and the running autoplay.
  updater->autoplayWhenTouchDown = true;
  player->succeed();
  EXPECT_FALSE(updater->autoplay);
  EXPECT_FALSE(updater->autoplayWhenTouchDown);
  stepFrames(2);  // a runner level finishes at once
  EXPECT_TRUE(level->isFinished());
}

TEST_F(CharacterOutcomeTest, ASadFailureStopsAutoplayUnlessItMustKeepRunning) {
  // Both passes share one level and one player, so death and autoplay are reset by hand at the top
  // of each. The level is started in the first pass only.
  for (bool keepRunning : {false, true}) {
    SCOPED_TRACE(keepRunning ? "forceAutoplayWithIk" : "plain");
    switches->forceAutoplayWithIk.setEnabled(keepRunning);
    player->dead = false;
    updater->autoplay = true;
    updater->autoplayWhenTouchDown = true;
    if (!timeline) startLevel();
    // Reused in the second pass. Adding another would leave two failure behaviours on the same
    // object.
    auto* sad = root.getComponent<AnimationFailureBehavior>();
    if (!sad) sad = root.addComponent<AnimationFailureBehavior>();
    player->die(FailureContext{});
    EXPECT_TRUE(player->dead);
    // Both flags follow the switch: without forceAutoplayWithIk the death turns them off, and with
    // it they stay as they were set above.
    EXPECT_EQ(updater->autoplay, keepRunning);
    EXPECT_EQ(updater->autoplayWhenTouchDown, keepRunning);
    // The test sets neither of these fields, so the state hash and the -1 come from the behaviour
    // itself.
    EXPECT_EQ(sad->fromHash, engine::Animator::stringToHash("Base Layer.Sad"));
    EXPECT_FLOAT_EQ(sad->fromTime, -1.0f);
  }
}

}  // namespace
}  // namespace vandoly
