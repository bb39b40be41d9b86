/*
 * Registers CasualLevel as a StepRunnerLevel that adds no fields of its own.
 */
#include "game/sidegames/CasualLevel.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CasualLevel, StepRunnerLevel> registration("CasualLevel", [](auto&) {});

}  // namespace
}  // namespace vandoly
