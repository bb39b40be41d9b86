/*
 * Raises a flag on the step point as it is created, ahead of any reset.
 */
#include "game/posing/IKStepPointForceResetWasActive.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointForceResetWasActive, IKStepPointConfiguration> registration(
    "IKStepPointForceResetWasActive", [](auto&) {});

}  // namespace

// This hook is called on disabled components too.
void IKStepPointForceResetWasActive::preconfigure(IKStepPoint& stepPoint) { stepPoint.forceResetWasActive = true; }

}  // namespace vandoly
