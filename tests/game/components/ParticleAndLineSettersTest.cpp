// The particle and line setters, and the operations listener lists call on them.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/components/SetLineRendererColor.h"
#include "game/components/SetParticleSystemEmitting.h"
#include "game/components/TransitionParticleEffectIntensity.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;

// Each test builds real engine components in a small world, drives a game component, and reads the
// result back from the ParticleSystem or LineRenderer it points at. Two of the tests go through
// call, which looks an operation up in the TypeRegistry by its string name, the way listener lists
// do, so the registered names are under test as well as the behaviour. The third test drives its
// setters by switching their object off and on. No frames are stepped, so every expected effect
// has to happen inside the call or the activation itself.
class ParticleAndLineSettersTest : public engine::testing::WorldTest {
 protected:
  // Calls an operation by the names content uses.
  static void call(engine::Object& target, const char* operation, engine::OperationArgument argument) {
    // The name is looked up on the target's registered type. ASSERT_NE leaves this helper alone,
    // so an unknown name records a failure and skips the call while the test body carries on.
    const engine::OperationInfo* op = engine::TypeRegistry::instance().get(target).findOperation(operation);
    ASSERT_NE(op, nullptr) << operation;
    op->call(target, argument);
  }
};

TEST_F(ParticleAndLineSettersTest, OneRatioBlendsLifetimeCountAndGravityClampedAndTruncated) {
  engine::SceneObject& effect = makeObject("Effect");
  auto* particles = effect.addComponent<engine::ParticleSystem>();
  auto* intensity = effect.addComponent<TransitionParticleEffectIntensity>();
  intensity->particleSystem = particles;
  intensity->minStartLifetime = 1.0f;
  intensity->maxStartLifetime = 3.0f;
  intensity->minParticleCount = 10;
  intensity->maxParticleCount = 13;
  intensity->minGravityModifier = -1.0f;
  intensity->maxGravityModifier = 1.0f;
  // Ratio 0.9 gives a lifetime of 1 + 0.9 * 2 = 2.8, a count of 10 + 0.9 * 3 = 12.7 cut to 12, and
  // a gravity of -1 + 0.9 * 2 = 0.8. Ratios -2 and 7 lie outside 0 to 1 and must give the same
  // values as 0 and 1.
  const struct {
    float ratio;
    float lifetime;
    int count;
    float gravity;
  } cases[] = {
      {0.0f, 1.0f, 10, -1.0f}, {0.5f, 2.0f, 11, 0.0f},  // 11.5 truncated
      {0.9f, 2.8f, 12, 0.8f},  // 12.7 truncated
      {1.0f, 3.0f, 13, 1.0f},  {-2.0f, 1.0f, 10, -1.0f}, {7.0f, 3.0f, 13, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    call(*intensity, "setRatio", c.ratio);
    EXPECT_NEAR(particles->main.startLifetime, c.lifetime, 1e-5f);
    EXPECT_EQ(particles->main.maxParticles, c.count);
    EXPECT_NEAR(particles->main.gravityModifier, c.gravity, 1e-5f);
  }
}

TEST_F(ParticleAndLineSettersTest, SettersActOnEachActivation) {
  engine::SceneObject& thing = makeObject("Thing");
  auto* particles = thing.addComponent<engine::ParticleSystem>();
  auto* line = thing.addComponent<engine::LineRenderer>();
  engine::SceneObject& switches = makeObject("Switches");
  // The carrier is switched off while its components are added and filled, so the first activation
  // already sees the targets and the gradient.
  switches.setActive(false);
  auto* emitting = switches.addComponent<SetParticleSystemEmitting>();
  emitting->particleSystem = particles;
  auto* colour = switches.addComponent<SetLineRendererColor>();
  colour->lineRenderer = line;
  // Colour keys come first, then alpha keys. Red at 0 and blue at 1 make the two ends of the line
  // distinguishable.
  colour->colorGradient.setKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});

  switches.setActive(true);
  // isEmitting has not been touched yet, so its default must turn the emission off.
  EXPECT_FALSE(particles->emission.enabled);
  EXPECT_EQ(line->startColor(), Color::red);
  EXPECT_EQ(line->endColor(), Color::blue);

  switches.setActive(false);
  particles->emission.enabled = true;
  emitting->isEmitting = true;
  switches.setActive(true);
  EXPECT_TRUE(particles->emission.enabled);
}

TEST_F(ParticleAndLineSettersTest, AListenerListSetsTheLinesCollisionStateAndItRecolours) {
  engine::SceneObject& object = makeObject("Shot line");
  auto* line = object.addComponent<engine::LineRenderer>();
  auto* draw = object.addComponent<DrawLineRendererBetween>();
  draw->lineRenderer = line;
  draw->colorWhenColliding = Color::red;
  draw->colorWhenNotColliding = Color::green;
  // Reading the renderer right after the call shows that the operation recolours the line itself,
  // without waiting for an update.
  call(*draw, "setColliding", true);
  EXPECT_TRUE(draw->colliding);
  EXPECT_EQ(line->startColor(), Color::red);
  call(*draw, "setColliding", false);
  EXPECT_EQ(line->endColor(), Color::green);
}

}  // namespace
}  // namespace vandoly
