/*
 * Registers the configuration with its distance and forwards both of its hooks to
 * GuidePointLeashes, which gets the step point's object each time.
 */
#include "game/posing/LimitDistanceRagdollStepPointConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePointLeashes.h"
#include "game/posing/RagdollGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LimitDistanceRagdollStepPointConfiguration, RagdollStepPointConfiguration> registration(
    "LimitDistanceRagdollStepPointConfiguration",
    [](auto& t) { t.field("distance", &LimitDistanceRagdollStepPointConfiguration::distance); });

}  // namespace

void LimitDistanceRagdollStepPointConfiguration::postconfigure(RagdollStepPoint& stepPoint) {
  GuidePointLeashes::leash(stepPoint.object(), stepPoint.guidePoints, distance);
}

// Needs only the object, so the removal does not depend on the list or the distance being
// unchanged since the leashing.
void LimitDistanceRagdollStepPointConfiguration::cleanup(RagdollStepPoint& stepPoint) {
  GuidePointLeashes::removeAll(stepPoint.object());
}

}  // namespace vandoly
