/*
 * Applies a fixed floor at height 0 to proposed positions and reports whether it had to: height
 * -0.3 becomes 0 with true, while 0 or more passes through with false; x and z are left alone.
 */
#include "game/posing/IKGuidePointYAboveZeroSnapper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointYAboveZeroSnapper, IKGuidePointSnapper> registration(
    "IKGuidePointYAboveZeroSnapper");

}  // namespace

void IKGuidePointYAboveZeroSnapper::onStart() { guidePoint = object().getComponent<IKGuidePoint>(); }

bool IKGuidePointYAboveZeroSnapper::snapPosition(engine::Vec3, engine::Vec3 newPosition,
                                                 engine::Vec3& snappedPosition) {
  snappedPosition = newPosition;
  if (newPosition.y >= 0.0f) return false;
  snappedPosition.y = 0.0f;
  return true;
}

}  // namespace vandoly
