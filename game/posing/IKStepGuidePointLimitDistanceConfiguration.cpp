/*
 * Passes the step point's object, its guide points and the registered distance on to
 * GuidePointLeashes; this class keeps no record of the leashes it asked for.
 */
#include "game/posing/IKStepGuidePointLimitDistanceConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePointLeashes.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepGuidePointLimitDistanceConfiguration, IKStepPointConfiguration> registration(
    "IKStepGuidePointLimitDistanceConfiguration",
    [](auto& t) { t.field("distance", &IKStepGuidePointLimitDistanceConfiguration::distance); });

}  // namespace

void IKStepGuidePointLimitDistanceConfiguration::postconfigure(IKStepPoint& stepPoint) {
  GuidePointLeashes::leash(stepPoint.object(), stepPoint.guidePoints, distance);
}

// Removal goes by the object alone, so the guide point list may have changed since postconfigure.
void IKStepGuidePointLimitDistanceConfiguration::cleanup(IKStepPoint& stepPoint) {
  GuidePointLeashes::removeAll(stepPoint.object());
}

}  // namespace vandoly
