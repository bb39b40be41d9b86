/*
 * On activation walks the listed guide points, writes the pause flag to each one present and, if
 * asked, cancels its current touch.
 */
#include "game/posing/SetGuidePointTouchPaused.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetGuidePointTouchPaused, engine::Behaviour> registration(
    "SetGuidePointTouchPaused", [](auto& t) {
      t.field("guidePoints", &SetGuidePointTouchPaused::guidePoints)
          .field("paused", &SetGuidePointTouchPaused::paused)
          .field("cancelTouches", &SetGuidePointTouchPaused::cancelTouches);
    });

}  // namespace

void SetGuidePointTouchPaused::onActivate() {
  for (const auto& ref : guidePoints) {
    GuidePoint* point = ref.get();
    if (!point) continue;
    point->setTouchPaused(paused);
    // Does not depend on paused: with cancelTouches set, resuming a point also drops its touch.
    if (cancelTouches) point->cancelTouch();
  }
}

}  // namespace vandoly
