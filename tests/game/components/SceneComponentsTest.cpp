// The contact relay and the ray-tested line that obstacles and enemies use.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/components/TriggerEventOnCollision.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using SceneComponentsTest = engine::testing::WorldTest;

// Two scene components are checked on their own: a relay that filters contacts and limits how
// often it fires, and a line that casts a ray between two transforms. The relay is called
// directly, so no physical contact is needed, while the line needs stepped frames before its
// renderer and colliding flag catch up with a change in the scene.
TEST_F(SceneComponentsTest, ARelayHearsOnlyWhatIsStrictlyBelowItsTargetParent) {
  auto* relay = makeObject("Relay").addComponent<TriggerEventOnCollision>();
  auto& parent = makeObject("Player");
  auto* own = parent.addComponent<engine::BoxCollider>();
  auto* part = makeObject("Arm", &parent).addComponent<engine::BoxCollider>();
  auto* other = makeObject("Wall").addComponent<engine::BoxCollider>();
  EXPECT_TRUE(relay->isCollisionApplicable(*other)) << "without a target everything counts";
  relay->optionalTargetParent = &parent.transform();
  // The parent's own collider does not count, only those on objects underneath it.
  EXPECT_FALSE(relay->isCollisionApplicable(*own));
  EXPECT_TRUE(relay->isCollisionApplicable(*part));
  EXPECT_FALSE(relay->isCollisionApplicable(*other));
  // The parent is still set and refused this very collider above, so the explicit target collider
  // has to take precedence.
  relay->optionalTargetCollider = own;
  EXPECT_TRUE(relay->isCollisionApplicable(*own)) << "the target collider wins";
}

TEST_F(SceneComponentsTest, ARelayFiresOnceOrOutsideItsCooldown) {
  struct Case {
    bool fireOnlyOnce;
    float cooldown;
    float secondAfter;  // seconds after the first
    int fired;
  };
  // With a cooldown of 2 s, a second trigger after 1 s is swallowed and one after 2.5 s goes
  // through. The third row has no cooldown, so fireOnlyOnce alone must stop the repeat.
  for (const Case& c : {Case{false, 2.0f, 1.0f, 1}, Case{false, 2.0f, 2.5f, 2}, Case{true, 0.0f, 1.0f, 1},
                        Case{false, 0.0f, 0.1f, 2}}) {
    SCOPED_TRACE(c.secondAfter);
    auto* relay = makeObject("Relay").addComponent<TriggerEventOnCollision>();
    relay->fireOnlyOnce = c.fireOnlyOnce;
    relay->cooldownBetweenFiring = c.cooldown;
    int fired = 0;
    // The listener refers to a local of this pass while the relay stays in the world, so nothing
    // may trigger it after the pass ends.
    relay->listenres.add([&] { ++fired; });
    // Shorter than the 2 s cooldown, yet the first trigger must fire: the cooldown runs from the
    // last firing and not from the start.
    stepSeconds(0.5f);
    relay->triggerEvent();
    stepSeconds(c.secondAfter);
    relay->triggerEvent();
    EXPECT_EQ(fired, c.fired);
    // In the last row neither the cooldown nor fireOnlyOnce would hold the event back, so being
    // disabled must do it.
    relay->setEnabled(false);
    relay->triggerEvent();
    EXPECT_EQ(fired, c.fired) << "switched off";
  }
}

TEST_F(SceneComponentsTest, ALineStopsAtWhatItsRayHitsAndTellsTheChangeByColour) {
  auto& from = makeObject("From");
  auto& to = makeObject("To");
  to.transform().setPosition({0.0f, 0.0f, 10.0f});
  auto& wall = makeObject("Wall");
  wall.transform().setPosition({0.0f, 0.0f, 5.0f});
  wall.addComponent<engine::BoxCollider>();
  auto& lineObject = makeObject("Line");
  auto* renderer = lineObject.addComponent<engine::LineRenderer>();
  auto* line = lineObject.addComponent<DrawLineRendererBetween>();
  line->lineRenderer = renderer;
  line->from = &from.transform();
  line->to = &to.transform();
  stepFrames(2);
  EXPECT_TRUE(line->colliding);
  // The wall is a unit box centred at z = 5, so its near face, where the ray hits, is at 4.5.
  // Position 1 is the far end of the line.
  EXPECT_VEC3_NEAR(renderer->getPosition(1), engine::Vec3(0.0f, 0.0f, 4.5f));
  EXPECT_EQ(renderer->startColor(), line->colorWhenColliding);

  line->stopOnRaycastCollision = false;
  stepFrames(2);
  EXPECT_VEC3_NEAR(renderer->getPosition(1), engine::Vec3(0.0f, 0.0f, 10.0f)) << "reaches its end anyway";
  // The flag governs where the line ends; the ray is still cast and the hit still reported.
  EXPECT_TRUE(line->colliding);

  // Five units sideways takes the box clear of the ray, which runs along x = 0.
  wall.transform().setPosition({5.0f, 0.0f, 5.0f});
  stepFrames(2);
  EXPECT_FALSE(line->colliding);
  EXPECT_EQ(renderer->endColor(), line->colorWhenNotColliding);
}

}  // namespace
}  // namespace vandoly
