/*
 * Records three local rotations at start, then in each late update turns the signed ratio into a
 * rotation relative to the original and applies it on top of the object's current one.
 */
#include "game/posing/TransformGuideLine.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TransformGuideLine, BlendShapeGuideLine> registration("TransformGuideLine", [](auto& t) {
  t.field("movedObject", &TransformGuideLine::movedObject)
      .field("positiveLocalTransform", &TransformGuideLine::positiveLocalTransform)
      .field("negativeLocalTransform", &TransformGuideLine::negativeLocalTransform);
});

}  // namespace

void TransformGuideLine::onStart() {
  ObjectMovingGuideLine::onStart();
  if (movedObject) originalRotation = movedObject->localRotation();
  if (positiveLocalTransform) positiveRotation = positiveLocalTransform->localRotation();
  if (negativeLocalTransform) negativeRotation = negativeLocalTransform->localRotation();
}

void TransformGuideLine::setBlendShapeValue(int index, float value) {
  ObjectMovingGuideLine::setBlendShapeValue(index, value);
  // The late update multiplies onto the current rotation, so without this reset turns from earlier
  // values would pile up.
  if (movedObject) movedObject->setLocalRotation(originalRotation);
}

void TransformGuideLine::onLateUpdate() {
  const float ratio = takeRatio();
  if (ratio == 0.0f || !movedObject) return;
  // A ratio of -0.25 blends a quarter of the way toward the negative rotation.
  const engine::Quat q = ratio > 0.0f ? engine::math::lerp(originalRotation, positiveRotation, ratio)
                                      : engine::math::lerp(originalRotation, negativeRotation, -ratio);
  // An object still at its original rotation ends exactly at q; if something else has turned it,
  // that turn is kept.
  movedObject->setLocalRotation(movedObject->localRotation() * engine::math::inverse(originalRotation) * q);
}

}  // namespace vandoly
