#include "game/posing/MoveToTouchGuidePoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveToTouchGuidePoint, ChaseTouchGuidePoint> registration(
    "MoveToTouchGuidePoint", [](auto& t) { t.field("snapper", &MoveToTouchGuidePoint::snapper); });

}  // namespace

// Looked up on every toggle: content may add or remove the snapper mid-level.
void MoveToTouchGuidePoint::onTouchToggledBeforeChase() { snapper = object().getComponent<IKGuidePointSnapper>(); }

engine::Vec3 MoveToTouchGuidePoint::snapTarget(engine::Vec3 previous, engine::Vec3 next) {
  if (IKGuidePointSnapper* s = snapper.get()) s->snapPosition(previous, next, next);
  return next;
}

}  // namespace vandoly
