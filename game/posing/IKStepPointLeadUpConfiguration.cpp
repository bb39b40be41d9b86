/*
 * Copies the lead-up settings onto the step in preconfigure; the ratio is written on every call.
 */
#include "game/posing/IKStepPointLeadUpConfiguration.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointLeadUpConfiguration, IKStepPointConfiguration> registration(
    "IKStepPointLeadUpConfiguration", [](auto& t) {
      t.field("fasterLeadUp", &IKStepPointLeadUpConfiguration::fasterLeadUp)
          .field("ratioToShowGuidePoints", &IKStepPointLeadUpConfiguration::ratioToShowGuidePoints);
    });

}  // namespace

void IKStepPointLeadUpConfiguration::preconfigure(IKStepPoint& stepPoint) {
  stepPoint.ratioToShowGuidePoints = ratioToShowGuidePoints;
  // With fasterLeadUp off the step keeps the leadUpScale it already had, rather than being set
  // back to a default.
  if (fasterLeadUp) stepPoint.leadUpScale = kFasterLeadUpScale;
}

}  // namespace vandoly
