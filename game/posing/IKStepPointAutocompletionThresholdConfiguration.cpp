/*
 * Copies one threshold into each live guide point of the step when its inputs are created.
 */
#include "game/posing/IKStepPointAutocompletionThresholdConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointAutocompletionThresholdConfiguration, IKStepPointConfiguration> registration(
    "IKStepPointAutocompletionThresholdConfiguration",
    [](auto& t) { t.field("threshold", &IKStepPointAutocompletionThresholdConfiguration::threshold); });

}  // namespace

// Overwrites the threshold a point had before. Since this hook also runs for reused content, a
// value changed between activations takes effect at the next one.
void IKStepPointAutocompletionThresholdConfiguration::postconfigure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point) point->autocompletionThreshold = threshold;
}

}  // namespace vandoly
