/*
 * Walks the entries in order in postconfigure; each one finds its guide point, swaps the touch
 * plane for a TouchLine and then copies its settings onto the result. Two entries with the same
 * effector reach the same point, so the later one's values stand.
 */
#include "game/posing/IKStepPointGuidePointGranularConfiguration.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/TouchLine.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointGranularConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointGranularConfiguration", [](auto& t) { t.field("configs", &Configuration::configs); });

IKGuidePoint* firstOfEffector(const IKStepPoint& stepPoint, engine::BipedEffector effector) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point && point->effectorType == effector) return point.get();
  return nullptr;
}

void replaceWithTouchLine(IKGuidePoint& point) {
  // Looked up before the new line is added, so the search cannot return that line, which is itself
  // a touch plane.
  TouchPlane* old = point.findTouchPlane();
  if (!old) return;
  auto* line = point.object().addComponent<TouchLine>();
  line->maxMovementDistancePerSecond = Configuration::kTouchLineMaxMovementDistancePerSecond;
  // The point is handed the new line before the old plane is destroyed, so it is not left holding
  // a destroyed one.
  point.replaceTouchPlane(line);
  engine::destroy(old);
}

}  // namespace

void Configuration::postconfigure(IKStepPoint& stepPoint) {
  for (const Config& config : configs) {
    IKGuidePoint* point = firstOfEffector(stepPoint, config.effectorType);
    if (!point) continue;
    replaceWithTouchLine(*point);
    // A point that had no plane to replace may still have no line here, hence the checked cast.
    // The two end limits are set either way.
    if (auto* line = dynamic_cast<TouchLine*>(point->touchPlane.get()))
      line->sideMovementToleranceScale = config.touchLineSideMovementToleranceScale;
    point->avoidGoingBeyondLineStart = config.avoidGoingBeyondLineStart;
    point->avoidGoingBeyondLineEnd = config.avoidGoingBeyondLineEnd;
  }
}

}  // namespace vandoly
