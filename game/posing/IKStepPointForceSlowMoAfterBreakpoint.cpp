/*
 * Raises a flag on the step point when its inputs are created.
 */
#include "game/posing/IKStepPointForceSlowMoAfterBreakpoint.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointForceSlowMoAfterBreakpoint, IKStepPointConfiguration> registration(
    "IKStepPointForceSlowMoAfterBreakpoint", [](auto&) {});

}  // namespace

// Until then the flag keeps its earlier value, and this class does not lower it at reset.
void IKStepPointForceSlowMoAfterBreakpoint::postconfigure(IKStepPoint& stepPoint) {
  stepPoint.forceSlowMoAfterBreakpoint = true;
}

}  // namespace vandoly
