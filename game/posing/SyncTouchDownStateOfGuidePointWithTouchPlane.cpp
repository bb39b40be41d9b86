/*
 * Compares the guide point's own touch flag with its plane's once, at start.
 */
#include "game/posing/SyncTouchDownStateOfGuidePointWithTouchPlane.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SyncTouchDownStateOfGuidePointWithTouchPlane, engine::Behaviour> registration(
    "SyncTouchDownStateOfGuidePointWithTouchPlane",
    [](auto& t) { t.field("guidePoint", &SyncTouchDownStateOfGuidePointWithTouchPlane::guidePoint); });

}  // namespace

void SyncTouchDownStateOfGuidePointWithTouchPlane::onStart() {
  GuidePoint* point = guidePoint.get();
  TouchPlane* plane = point ? point->touchPlane.get() : nullptr;
  // A missing point or plane ends it here. A point still marked as held while the finger is up
  // gets a release through this call.
  if (plane && plane->isTouchDown() != point->isTouchDown) plane->fireTouchDown();
}

}  // namespace vandoly
