#include "game/components/DrawLineRendererBetween.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace vandoly {

void DrawLineRendererBetween::onStart() {
  evaluate();
  refreshCollisionState();
}

void DrawLineRendererBetween::onDeactivate() {
  if (!clearLineRendererPointsWhenDisabled || !lineRenderer || !from) return;
  const engine::Vec3 start = from->position();
  lineRenderer->setPositions({start, start});
}

void DrawLineRendererBetween::evaluate() {
  if (!from || !to) return;
  const engine::Vec3 start = from->position();
  engine::Vec3 end = to->position();
  const engine::Vec3 direction = engine::math::normalized(end - start);
  if (extendedLength > 0.0f) end += direction * extendedLength;
  engine::RaycastHit hit;
  const float length = engine::math::distance(start, end);
  const bool didHit = length > 0.0f && engine::Physics::raycast(start, direction, hit, length, layerMask);
  if (lineRenderer) lineRenderer->setPositions({start, didHit && stopOnRaycastCollision ? hit.point : end});
  setColliding(didHit);
}

void DrawLineRendererBetween::setColliding(bool b) {
  if (b == colliding) return;
  colliding = b;
  refreshCollisionState();
}

void DrawLineRendererBetween::refreshCollisionState() {
  if (!colorOnCollision || !lineRenderer) return;
  const engine::Color& c = colliding ? colorWhenColliding : colorWhenNotColliding;
  lineRenderer->setStartColor(c);
  lineRenderer->setEndColor(c);
}

namespace {
using R = DrawLineRendererBetween;
const engine::TypeRegistration<R, engine::Behaviour> registration("DrawLineRendererBetween", [](auto& t) {
  t.field("lineRenderer", &R::lineRenderer)
      .field("from", &R::from)
      .field("to", &R::to)
      .field("clearLineRendererPointsWhenDisabled", &R::clearLineRendererPointsWhenDisabled)
      .field("colorOnCollision", &R::colorOnCollision)
      .field("stopOnRaycastCollision", &R::stopOnRaycastCollision)
      .field("extendedLength", &R::extendedLength)
      .field("colorWhenColliding", &R::colorWhenColliding)
      .field("colorWhenNotColliding", &R::colorWhenNotColliding)
      .field("layerMask", &R::layerMask);
});
}  // namespace

}  // namespace vandoly
