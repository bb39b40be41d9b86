/*
 * Judges a move by where it ends and answers an end that is too close with the whole old position,
 * so the control point stops there rather than sliding round the transform.
 */
#include "game/posing/IKGuidePointMaintainMinimumDistanceCondition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointMaintainMinimumDistanceCondition, IKGuidePointSnapper> registration(
    "IKGuidePointMaintainMinimumDistanceCondition", [](auto& t) {
      t.field("maintainMinDistanceFromTransform",
              &IKGuidePointMaintainMinimumDistanceCondition::maintainMinDistanceFromTransform)
          .field("distance", &IKGuidePointMaintainMinimumDistanceCondition::distance);
    });

}  // namespace

void IKGuidePointMaintainMinimumDistanceCondition::onStart() { guidePoint = object().getComponent<IKGuidePoint>(); }

bool IKGuidePointMaintainMinimumDistanceCondition::snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition,
                                                                engine::Vec3& snappedPosition) {
  snappedPosition = newPosition;
  // Without a transform every move passes. An end at exactly `distance` is accepted too: with a
  // distance of 1, a move ending 0.9 away is undone and one ending 1.0 away stands.
  if (!maintainMinDistanceFromTransform ||
      engine::math::distance(newPosition, maintainMinDistanceFromTransform->position()) >= distance)
    return false;
  snappedPosition = oldPosition;
  return true;
}

}  // namespace vandoly
