/*
 * Searches the step's container for puppet guide points and gives each one found a TouchLine on
 * its own object, in place of the plane it used.
 */
#include "game/posing/TouchLineRagdollStepPointConfiguration.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/PuppetGuidePoint.h"
#include "game/posing/TouchLine.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TouchLineRagdollStepPointConfiguration, RagdollStepPointConfiguration> registration(
    "TouchLineRagdollStepPointConfiguration",
    [](auto& t) { t.field("tolerance", &TouchLineRagdollStepPointConfiguration::tolerance); });

constexpr int kSearchDepth = 5;

}  // namespace

void TouchLineRagdollStepPointConfiguration::preconfigure(RagdollStepPoint& stepPoint) {
  if (!stepPoint.guidePointsContainer) return;
  std::vector<PuppetGuidePoint*> points;
  TransformUtils::findAll<PuppetGuidePoint>(stepPoint.guidePointsContainer->transform(), points, kSearchDepth, true);
  for (PuppetGuidePoint* point : points) {
    // Destroyed at once, so the old plane is gone before the line, itself a TouchPlane, is added.
    if (TouchPlane* plane = point->findTouchPlane()) engine::destroyImmediate(plane);
    auto* line = point->object().addComponent<TouchLine>();
    line->sideMovementToleranceScale = tolerance;
    // The line's length is still 0 here, so it has no far end until one is set.
    point->touchPlane = line;
  }
}

}  // namespace vandoly
