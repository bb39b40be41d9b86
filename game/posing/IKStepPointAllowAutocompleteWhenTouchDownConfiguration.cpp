/*
 * Sets a flag on each live guide point of the step when its inputs are created.
 */
#include "game/posing/IKStepPointAllowAutocompleteWhenTouchDownConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointAllowAutocompleteWhenTouchDownConfiguration, IKStepPointConfiguration>
    registration("IKStepPointAllowAutocompleteWhenTouchDownConfiguration", [](auto&) {});

}  // namespace

// Runs at each input creation, not just after generation, so guide points reused by a later
// activation get the flag too.
void IKStepPointAllowAutocompleteWhenTouchDownConfiguration::postconfigure(IKStepPoint& stepPoint) {
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point) point->allowAutocompleteWhenTouchDown = true;
}

}  // namespace vandoly
