/*
 * Clamps one coordinate of a moved control point to the boundary's coordinate on the chosen axis
 * and leaves the rest of the move alone, so a drag against the limit slides along it instead of
 * stopping.
 */
#include "game/posing/IKGuidePointDoNotCrossAxisSnapper.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointDoNotCrossAxisSnapper, IKGuidePointSnapper> registration(
    "IKGuidePointDoNotCrossAxisSnapper", [](auto& t) {
      t.field("axis", &IKGuidePointDoNotCrossAxisSnapper::axis)
          .field("boundary", &IKGuidePointDoNotCrossAxisSnapper::boundary)
          .field("mustBeGreaterThan", &IKGuidePointDoNotCrossAxisSnapper::mustBeGreaterThan);
    });

}  // namespace

bool IKGuidePointDoNotCrossAxisSnapper::snapPosition(engine::Vec3, engine::Vec3 newPosition,
                                                     engine::Vec3& snappedPosition) {
  snappedPosition = newPosition;
  float* value = CrossLineProgressProvider::component(snappedPosition, axis);
  if (!boundary || !value) return false;
  const float b = CrossLineProgressProvider::valueOn(boundary->position(), axis);
  // Touching the boundary is allowed. With the boundary at 2 and mustBeGreaterThan set, a move to
  // 1.5 ends at 2 and reports a change, while a move to exactly 2 passes as it is.
  if (mustBeGreaterThan ? b > *value : b < *value) {
    *value = b;
    return true;
  }
  return false;
}

}  // namespace vandoly
