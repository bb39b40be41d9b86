/*
 * Lifts a proposed position to a height floor: snapPosition returns true when it had to raise the
 * point and false when newPosition passes unchanged. With y = 0.5, a height of 0.2 becomes 0.5,
 * while exactly 0.5 gives false.
 */
#include "game/posing/IKGuidePointYAboveSnapper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointYAboveSnapper, IKGuidePointSnapper> registration(
    "IKGuidePointYAboveSnapper", [](auto& t) { t.field("y", &IKGuidePointYAboveSnapper::y); });

}  // namespace

void IKGuidePointYAboveSnapper::onStart() { guidePoint = object().getComponent<IKGuidePoint>(); }

bool IKGuidePointYAboveSnapper::snapPosition(engine::Vec3, engine::Vec3 newPosition, engine::Vec3& snappedPosition) {
  snappedPosition = newPosition;
  if (newPosition.y >= y) return false;
  snappedPosition.y = y;
  return true;
}

}  // namespace vandoly
