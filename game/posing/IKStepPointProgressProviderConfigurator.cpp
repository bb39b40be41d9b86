/*
 * Searches from the step's transform in configure for a progress provider and passes one setting
 * on; if none is found, nothing changes.
 */
#include "game/posing/IKStepPointProgressProviderConfigurator.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointProgressProviderConfigurator, IKStepPointConfiguration> registration(
    "IKStepPointProgressProviderConfigurator",
    [](auto& t) { t.field("measureUsingCrossLine", &IKStepPointProgressProviderConfigurator::measureUsingCrossLine); });

}  // namespace

void IKStepPointProgressProviderConfigurator::configure(IKStepPoint& stepPoint) {
  // Only the provider the search returns is changed. Its flag is overwritten both ways, so false
  // here switches cross-line measuring off.
  if (auto* provider =
          TransformUtils::find<IKProgressProvider>(&stepPoint.transform(), IKStepPoint::kSearchDepth, true))
    provider->measureUsingCrossLine = measureUsingCrossLine;
}

}  // namespace vandoly
