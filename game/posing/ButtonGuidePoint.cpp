/*
 * Keeps the control point on the target's world position, once at start and again on every update,
 * so a moving target carries its button along.
 */
#include "game/posing/ButtonGuidePoint.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ButtonGuidePoint, GuidePoint> registration("ButtonGuidePoint", [](auto& t) {
  t.field("target", &ButtonGuidePoint::target)
      .field("touchDistanceToPointToActivate", &ButtonGuidePoint::touchDistanceToPointToActivate)
      .field("onClick", &ButtonGuidePoint::onClick)
      .field("raycastPadding", &ButtonGuidePoint::raycastPadding)
      .operation("handleClick", &ButtonGuidePoint::handleClick);
});

}  // namespace

void ButtonGuidePoint::onStart() {
  GuidePoint::onStart();
  followTarget();
  // Set after the first placement, so the point is already on its target when it counts as
  // initialized.
  initialized = true;
}

void ButtonGuidePoint::onUpdate() { followTarget(); }

void ButtonGuidePoint::followTarget() {
  if (target && controlPoint) controlPoint->setPosition(target->position());
}

}  // namespace vandoly
