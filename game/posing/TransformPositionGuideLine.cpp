/*
 * In each late update places an object on this guide line's local x axis according to the ratio,
 * with a world offset, frozen world axes and optional easing.
 */
#include "game/posing/TransformPositionGuideLine.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TransformPositionGuideLine, BlendShapeGuideLine> registration(
    "TransformPositionGuideLine", [](auto& t) {
      t.field("movedObject", &TransformPositionGuideLine::movedObject)
          .field("movedObjectPositionOffset", &TransformPositionGuideLine::movedObjectPositionOffset)
          .field("ignoreAxisX", &TransformPositionGuideLine::ignoreAxisX)
          .field("ignoreAxisY", &TransformPositionGuideLine::ignoreAxisY)
          .field("ignoreAxisZ", &TransformPositionGuideLine::ignoreAxisZ)
          .field("smoothLerp", &TransformPositionGuideLine::smoothLerp)
          .field("targetTransform", &TransformPositionGuideLine::targetTransform);
    });

constexpr float kHalfLine = 0.5f;

}  // namespace

void TransformPositionGuideLine::onStart() {
  ObjectMovingGuideLine::onStart();
  // Measured once in the line's local space; a target that moves later is not followed.
  if (targetTransform) targetX = transform().inverseTransformPoint(targetTransform->position()).x;
}

void TransformPositionGuideLine::onLateUpdate() {
  const float ratio = takeRatio();
  engine::Transform* moved = movedObject.get();
  if (!moved) return;
  const engine::Vec3 current = moved->position();
  // A ratio of -0.6 lands at local x = -0.3. Ratio 0 is not skipped: it brings the object to the
  // line's centre plus the offset.
  engine::Vec3 d = transform().transformPoint({ratio * kHalfLine, 0.0f, 0.0f}) + movedObjectPositionOffset;
  if (ignoreAxisX) d.x = current.x;
  if (ignoreAxisY) d.y = current.y;
  if (ignoreAxisZ) d.z = current.z;
  // smoothLerp is the share of the gap that remains: at 0.8 an object 10 units away is 8 away
  // after this frame, and at 1 or more it does not move.
  moved->setPosition(smoothLerp > 0.0f ? d + (current - d) * engine::math::clamp01(smoothLerp) : d);
}

}  // namespace vandoly
