/*
 * Registers TimeProvider as a Behaviour; KeyboardTimeProvider's registration names it as its base.
 */
#include "game/debug/TimeProvider.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TimeProvider, engine::Behaviour> registration("TimeProvider");

}  // namespace
}  // namespace vandoly
