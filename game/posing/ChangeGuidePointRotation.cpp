/*
 * Applies this object's world rotation to a guide point once at start, saving and restoring the
 * control point's world position around the turn.
 */
#include "game/posing/ChangeGuidePointRotation.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ChangeGuidePointRotation, engine::Behaviour> registration(
    "ChangeGuidePointRotation", [](auto& t) { t.field("guidePoint", &ChangeGuidePointRotation::guidePoint); });

}  // namespace

void ChangeGuidePointRotation::onStart() {
  GuidePoint* point = guidePoint.get();
  if (!point) return;
  engine::Transform* control = point->controlPoint.get();
  // Read before the turn, because a control point parented below the guide point would swing
  // around with it.
  const engine::Vec3 kept = control ? control->position() : engine::Vec3(0.0f);
  point->transform().setRotation(transform().rotation());
  if (control) control->setPosition(kept);
}

}  // namespace vandoly
