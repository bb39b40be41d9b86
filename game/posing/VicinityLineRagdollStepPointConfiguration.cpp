/*
 * Registers the type under its name with no fields of its own, on top of its base.
 */
#include "game/posing/VicinityLineRagdollStepPointConfiguration.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<VicinityLineRagdollStepPointConfiguration, RagdollStepPointConfiguration> registration(
    "VicinityLineRagdollStepPointConfiguration", [](auto&) {});

}  // namespace

}  // namespace vandoly
