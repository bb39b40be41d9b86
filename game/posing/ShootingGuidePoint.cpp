#include "game/posing/ShootingGuidePoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShootingGuidePoint, GuidePoint> registration(
    "ShootingGuidePoint", [](auto& t) { t.field("snapper", &ShootingGuidePoint::snapper); });

}  // namespace

void ShootingGuidePoint::onStart() {
  GuidePoint::onStart();
  if (!snapper) snapper = object().getComponent<IKGuidePointSnapper>();
}

void ShootingGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  if (!controlPoint) return;
  const engine::Vec3 old = controlPoint->position();
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  IKGuidePointSnapper* s = snapper.get();
  if (!s || !initialized || !isTouchDown || autocompleted || isTouchPaused) return;
  engine::Vec3 snapped;
  if (s->snapPosition(old, controlPoint->position(), snapped)) controlPoint->setPosition(snapped);
}

}  // namespace vandoly
