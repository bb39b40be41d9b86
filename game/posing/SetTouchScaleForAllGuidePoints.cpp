#include "game/posing/SetTouchScaleForAllGuidePoints.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetTouchScaleForAllGuidePoints, engine::Behaviour> registration(
    "SetTouchScaleForAllGuidePoints", [](auto& t) {
      t.field("touchMovementScale", &SetTouchScaleForAllGuidePoints::touchMovementScale)
          .field("ignoreTouchPlanesWithMovementScaleBelowOne",
                 &SetTouchScaleForAllGuidePoints::ignoreTouchPlanesWithMovementScaleBelowOne);
    });

}  // namespace

void SetTouchScaleForAllGuidePoints::onStart() { startRoutine(doApply()); }

engine::Routine SetTouchScaleForAllGuidePoints::doApply() {
  for (int i = 0; i < kFramesToWait; ++i) co_await engine::nextFrame();
  const Level* level = TransformUtils::findParent<Level>(&transform(), true);
  if (!level) co_return;
  std::vector<GuidePoint*> points;
  TransformUtils::findAll<GuidePoint>(level->transform(), points, kSearchDepth, true);
  for (GuidePoint* point : points) {
    TouchPlane* plane = point->findTouchPlane();
    if (!plane) continue;
    if (ignoreTouchPlanesWithMovementScaleBelowOne && plane->movementScale < kSlowedPlaneScale) continue;
    plane->movementScale = touchMovementScale;
  }
}

}  // namespace vandoly
