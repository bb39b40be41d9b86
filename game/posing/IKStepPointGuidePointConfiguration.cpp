/*
 * Applies touch-line settings in two stages. The step point gets its flags on creation, because
 * they decide how the guide points are later generated; the generated points are then tuned one by
 * one.
 */
#include "game/posing/IKStepPointGuidePointConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/TouchLine.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointConfiguration", [](auto& t) {
      t.field("generateTouchLines", &Configuration::generateTouchLines)
          .field("avoidGoingBeyondLineStart", &Configuration::avoidGoingBeyondLineStart)
          .field("avoidGoingBeyondLineEnd", &Configuration::avoidGoingBeyondLineEnd)
          .field("touchLineSideMovementToleranceScale", &Configuration::touchLineSideMovementToleranceScale)
          .field("progressEase", &Configuration::progressEase)
          .field("disallowAutocompletion", &Configuration::disallowAutocompletion);
    });

}  // namespace

// Runs even while this component is disabled, whereas configure needs it enabled.
void Configuration::preconfigure(IKStepPoint& stepPoint) {
  stepPoint.generateTouchLines = generateTouchLines;
  stepPoint.avoidGoingBeyondLineStart = avoidGoingBeyondLineStart;
  stepPoint.avoidGoingBeyondLineEnd = avoidGoingBeyondLineEnd;
}

void Configuration::configure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& ref : stepPoint.guidePoints) {
    IKGuidePoint* point = ref.get();
    if (!point) continue;
    // The cast gives null when the point has no touch plane or one of another kind; only the
    // tolerance is skipped then.
    if (auto* line = dynamic_cast<TouchLine*>(point->findTouchPlane()))
      line->sideMovementToleranceScale = touchLineSideMovementToleranceScale;
    if (progressEase != engine::Ease::Unset) point->progressEase = progressEase;
    // Works one way: false leaves the point's own setting alone.
    if (disallowAutocompletion) point->allowAutocomplete = false;
    // Assigned unconditionally, so false here also clears a hard end the point already had.
    point->avoidGoingBeyondLineStart = avoidGoingBeyondLineStart;
    point->avoidGoingBeyondLineEnd = avoidGoingBeyondLineEnd;
  }
}

}  // namespace vandoly
