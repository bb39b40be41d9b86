// A slow bullet shot at one limb of the sample character.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/posing/PuppetUtils.h"
#include "game/timeline/BulletEmitter.h"
#include "game/timeline/BulletObstacle.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Its shot effect is one particle system under the emitter.
class TestEmitter : public BulletEmitter {
 public:
  // Yields no bullet, since the test builds its own by hand. The emitter serves here for its
  // position and its shot effect.
  BulletObstacle* emit() override { return nullptr; }
  engine::SceneObject* createShootEffect() override {
    engine::SceneObject* effect = engine::SceneObject::create("ShotEffect", &transform());
    effect->addComponent<engine::ParticleSystem>();
    return effect;
  }
};

const engine::TypeRegistration<TestEmitter, BulletEmitter> testEmitterType("TestEmitter");

class BulletObstacleTest : public testing::StickFigureScene {
 protected:
  // The level is off before anything is put under it, so the parts can be wired up first. A test
  // that needs the level running turns it on itself, while the limb lookup test leaves it off.
  BulletObstacleTest() : levelObject(makeObject("Level")) {
    levelObject.setActive(false);
    levelObject.addComponent<StepRunnerLevel>();
    figure = &instantiateFigure(&levelObject);
    figure->addComponent<PlayerCharacter>();
    emitter = makeObject("Gun", &levelObject).addComponent<TestEmitter>();
    emitter->transform().setPosition({0.0f, 1.0f, 10.0f});
  }
  // Dereferences what getLimb returns, so it may only be asked for a limb the figure has. An
  // unmapped value gives null there.
  engine::Transform& limb(Limb l) { return *PuppetUtils::getLimb(*figure->getComponent<engine::Animator>(), l); }

  engine::SceneObject& levelObject;
  engine::SceneObject* figure = nullptr;
  TestEmitter* emitter = nullptr;
};

// Pins the enum to the skeleton. The enumerator spelled LeftLowerLef must still lead to the bone
// named LeftLowerLeg, and a number with no bone, 17 here, gives null.
TEST_F(BulletObstacleTest, LimbsAreTheBonesOfTheirNames) {
  const auto& animator = *figure->getComponent<engine::Animator>();
  EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::LeftUpperLeg)->object().name(), "LeftUpperLeg");
  EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::RightLowerLeg)->object().name(), "RightLowerLeg");
  EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::LeftLowerLef)->object().name(), "LeftLowerLeg");
  EXPECT_EQ(PuppetUtils::getLimb(animator, static_cast<Limb>(17)), nullptr);
}

TEST_F(BulletObstacleTest, ItCreepsAtTheLimbAndIsGoneAfterItsRelease) {
  auto& bulletObject = makeObject("Bullet", &levelObject);
  auto* bullet = bulletObject.addComponent<BulletObstacle>();
  auto& lineObject = makeObject("Line", &bulletObject);
  auto* line = lineObject.addComponent<DrawLineRendererBetween>();
  line->lineRenderer = lineObject.addComponent<engine::LineRenderer>();
  line->from = &makeObject("From", &lineObject).transform();
  line->to = &makeObject("To", &lineObject).transform();
  // A Ref rather than a plain pointer, because the test asks at its end whether the model still
  // exists. The model hangs under the level and not under the bullet, so destroying the bullet's
  // object would not take it along.
  engine::Ref<engine::SceneObject> model = &makeObject("Model", &levelObject);
  bullet->lineRenderer = line;
  bullet->bulletModel = &model->transform();
  bullet->emitter = emitter;
  bullet->limb = Limb::Head;
  bullet->positionOffset = {0.0f, 0.1f, 0.0f};
  // Switched on only now, when the line, model, emitter, limb and offset are all set, so the first
  // frame sees a complete bullet.
  levelObject.setActive(true);
  stepFrames(1);

  const engine::Vec3 start = emitter->transform().position();
  // Read after one frame, because nothing in the test moves the line's far end: the bullet has put
  // it at the head plus the offset of 0.1 upwards.
  const engine::Vec3 end = line->to->position();
  EXPECT_VEC3_NEAR(bullet->transform().position(), start);
  EXPECT_VEC3_WITHIN(end, limb(Limb::Head).position() + engine::Vec3(0.0f, 0.1f, 0.0f), 0.01f) << "the head, idling";
  auto* effect = emitter->getComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->main.simulationSpeed, BulletObstacle::kShootEffectSpeed);
  // The creep covers the share kCreepRatio of the way from gun to limb. The model travels that far
  // along the line, measured against the end point read before the creep.
  stepSeconds(BulletObstacle::kCreepSeconds);
  EXPECT_NEAR(bullet->currentDistanceRatio, BulletObstacle::kCreepRatio, 1e-3f);
  EXPECT_VEC3_WITHIN(model->transform().position(), start + (end - start) * BulletObstacle::kCreepRatio, 1e-3f);

  // Taken before the release, so that the bullet's own end can be seen without touching a dead
  // pointer.
  engine::Ref<BulletObstacle> released = bullet;
  bullet->advance(0.5f);
  EXPECT_FALSE(line->colorOnCollision);
  // A little longer than the 0.5 passed to advance, which leaves 0.1 s of room for the removal of
  // both bullet and model.
  stepSeconds(0.6f);
  EXPECT_FALSE(released);
  EXPECT_FALSE(model);
}

}  // namespace
}  // namespace vandoly
