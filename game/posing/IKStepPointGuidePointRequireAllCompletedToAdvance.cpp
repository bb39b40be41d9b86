/*
 * Raises a single flag on the step in preconfigure and has no settings of its own; this component
 * does not lower the flag again.
 */
#include "game/posing/IKStepPointGuidePointRequireAllCompletedToAdvance.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointGuidePointRequireAllCompletedToAdvance, IKStepPointConfiguration>
    registration("IKStepPointGuidePointRequireAllCompletedToAdvance", [](auto&) {});

}  // namespace

void IKStepPointGuidePointRequireAllCompletedToAdvance::preconfigure(IKStepPoint& stepPoint) {
  stepPoint.requireAllCompletedToAdvance = true;
}

}  // namespace vandoly
