/*
 * Draws and ray-tests the segment from `from` to `to`, and registers the type. evaluate works out
 * the end point, casts the ray, moves the line and passes the result to setColliding, which
 * recolours only on a change. The shared state is `colliding`.
 */
#include "game/components/DrawLineRendererBetween.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DrawLineRendererBetween, engine::Behaviour> registration(
    "DrawLineRendererBetween", [](auto& t) {
      t.field("lineRenderer", &DrawLineRendererBetween::lineRenderer)
          .field("from", &DrawLineRendererBetween::from)
          .field("to", &DrawLineRendererBetween::to)
          .field("clearLineRendererPointsWhenDisabled", &DrawLineRendererBetween::clearLineRendererPointsWhenDisabled)
          .field("colorOnCollision", &DrawLineRendererBetween::colorOnCollision)
          .field("stopOnRaycastCollision", &DrawLineRendererBetween::stopOnRaycastCollision)
          .field("extendedLength", &DrawLineRendererBetween::extendedLength)
          .field("colorWhenColliding", &DrawLineRendererBetween::colorWhenColliding)
          .field("colorWhenNotColliding", &DrawLineRendererBetween::colorWhenNotColliding)
          .field("colliding", &DrawLineRendererBetween::colliding)
          .field("łayerMask", &DrawLineRendererBetween::layerMask)
          .operation("setColliding", &DrawLineRendererBetween::setColliding);
    });

}  // namespace

void DrawLineRendererBetween::onStart() {
  // The order matters: evaluate settles `colliding` first. If the result equals the initial value,
  // setColliding returns early and sets no colour, so the refresh below gives the line its first
  // one.
  evaluate();
  refreshCollisionState();
}

void DrawLineRendererBetween::onFixedUpdate() { evaluate(); }

void DrawLineRendererBetween::evaluate() {
  if (!from || !to) return;
  const engine::Vec3 start = from->position();
  engine::Vec3 end = to->position();
  // With the ends 3 apart and extendedLength 2, the end moves to 5 from the start, and the ray is
  // 5 long too.
  if (extendedLength > 0.0f) end += engine::math::normalized(end - start) * extendedLength;
  const engine::Vec3 along = end - start;
  const float length = engine::math::magnitude(along);
  engine::RaycastHit hit;
  // The length test comes first, so coinciding ends never divide by zero; they count as no hit.
  const bool hitSomething = length > 0.0f && engine::Physics::raycast(start, along / length, hit, length, layerMask);
  // The ray runs even without a renderer, so `colliding` stays current. A hit at 4 on a ray of 5
  // ends the line at 4, or at 5 without stopOnRaycastCollision; it counts as colliding either way.
  if (lineRenderer)
    lineRenderer->setPositions({start, hitSomething && stopOnRaycastCollision ? hit.point : end});
  setColliding(hitSomething);
}

void DrawLineRendererBetween::setColliding(bool b) {
  // Also reachable by name as an operation; a value set that way lasts until the next evaluate
  // overwrites it.
  if (b == colliding) return;
  colliding = b;
  refreshCollisionState();
}

void DrawLineRendererBetween::refreshCollisionState() {
  if (!colorOnCollision || !lineRenderer) return;
  const engine::Color c = colliding ? colorWhenColliding : colorWhenNotColliding;
  lineRenderer->setStartColor(c);
  lineRenderer->setEndColor(c);
}

void DrawLineRendererBetween::onDeactivate() {
  if (!clearLineRendererPointsWhenDisabled || !lineRenderer || !from) return;
  // Two equal points give a line of no length; `colliding` and the colours stay as they were.
  lineRenderer->setPositions({from->position(), from->position()});
}

}  // namespace vandoly
