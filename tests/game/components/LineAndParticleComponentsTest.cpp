// The ray-tested line (and the progress that reads it) and the effect that
// goes once its particles are over.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/components/ParticleSystemAutoDestroy.h"
#include "game/timeline/LineRendererCollisionProgressProvider.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;
using engine::Vec3;

// Shares one line among its tests: `line` casts the ray and sets the end and colours of
// `renderer`, and `progress` turns its colliding state into 0 or 1. The object stays inactive
// until these are wired together, then runs one frame so that the line is drawn before a test
// begins.
class LineTest : public engine::testing::WorldTest {
 protected:
  // A line from (0, 0, 0) aimed at (10, 0, 0), started, with nothing in the way.
  LineTest() {
    engine::SceneObject& lineObject = makeObject("Line");
    lineObject.setActive(false);
    renderer = lineObject.addComponent<engine::LineRenderer>();
    line = lineObject.addComponent<DrawLineRendererBetween>();
    line->lineRenderer = renderer;
    line->from = &makeObject("From").transform();
    engine::SceneObject& to = makeObject("To");
    to.transform().setPosition({10, 0, 0});
    line->to = &to.transform();
    line->colorWhenColliding = Color::red;
    line->colorWhenNotColliding = Color::green;
    progress = lineObject.addComponent<LineRendererCollisionProgressProvider>();
    progress->lineRenderer = line;
    lineObject.setActive(true);
    stepFrames(1);
  }
  // Centred on x, so the face towards the start of the line is half a unit nearer: a wall at 5 is
  // hit at 4.5.
  engine::SceneObject& blockAt(float x) {
    engine::SceneObject& wall = makeObject("Wall");
    wall.transform().setPosition({x, 0, 0});
    wall.addComponent<engine::BoxCollider>();  // 1 unit wide
    return wall;
  }
  // Needs at least one position in the renderer; the frame stepped in the constructor sees to
  // that.
  Vec3 end() const { return renderer->positions.back(); }

  engine::LineRenderer* renderer = nullptr;
  DrawLineRendererBetween* line = nullptr;
  LineRendererCollisionProgressProvider* progress = nullptr;
};

TEST_F(LineTest, AHitHalfwayShortensTheLineAndColoursItUntilTheWayIsClearAgain) {
  EXPECT_VEC3_WITHIN(end(), Vec3(10, 0, 0), 1e-4f);
  EXPECT_EQ(renderer->startColor(), Color::green);
  EXPECT_FLOAT_EQ(progress->getProgress(), 0.0f);

  engine::SceneObject& wall = blockAt(5.0f);
  stepFrames(2);
  EXPECT_TRUE(line->colliding);
  EXPECT_VEC3_WITHIN(end(), Vec3(4.5f, 0, 0), 1e-3f);
  EXPECT_EQ(renderer->startColor(), Color::red);
  EXPECT_EQ(renderer->endColor(), Color::red);
  EXPECT_FLOAT_EQ(progress->getProgress(), 1.0f);

  // Takes the collider out of the ray's way, so end, colour and progress must all return without a
  // reset from outside.
  wall.setActive(false);
  stepFrames(2);
  EXPECT_FALSE(line->colliding);
  EXPECT_VEC3_WITHIN(end(), Vec3(10, 0, 0), 1e-4f);
  EXPECT_EQ(renderer->startColor(), Color::green);
  EXPECT_FLOAT_EQ(progress->getProgress(), 0.0f);

  progress->lineRenderer = nullptr;
  EXPECT_FLOAT_EQ(progress->getProgress(), 0.0f) << "no line reads clear";
}

TEST_F(LineTest, WithoutStoppingAtHitsTheLineReachesItsEndAndStillColours) {
  line->stopOnRaycastCollision = false;
  // Added past the target: 10 + 2 = 12. The hit at 4.5 still sets the flag and the colour but no
  // longer cuts the line.
  line->extendedLength = 2.0f;
  blockAt(5.0f);
  stepFrames(2);
  EXPECT_TRUE(line->colliding);
  EXPECT_VEC3_WITHIN(end(), Vec3(12, 0, 0), 1e-4f);
  EXPECT_EQ(renderer->startColor(), Color::red);
}

// No frame is stepped after the switch, so the collapse has to happen in the deactivation itself.
// Both points remain in the renderer, lying on the start.
TEST_F(LineTest, SwitchedOffTheLineCollapsesOntoItsStart) {
  line->object().setActive(false);
  EXPECT_VEC3_WITHIN(end(), Vec3(0, 0, 0), 1e-5f);
  EXPECT_EQ(renderer->positionCount(), 2);
}

class AutoDestroyTest : public engine::testing::WorldTest {};

TEST_F(AutoDestroyTest, TheEffectGoesOnceItsParticlesAreOver) {
  engine::SceneObject& effect = makeObject("Effect");
  effect.setActive(false);
  auto* particles = makeObject("Sparks", &effect).addComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.2f;
  particles->main.startLifetime = 0.3f;
  effect.addComponent<ParticleSystemAutoDestroy>();
  // A `Ref` turns false once its object is destroyed, which the plain reference `effect` cannot
  // show; `effect` must not be used after that point.
  engine::Ref<engine::SceneObject> alive = &effect;
  effect.setActive(true);
  stepSeconds(0.3f);
  EXPECT_TRUE(alive) << "particles still alive";
  stepSeconds(0.4f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace vandoly
