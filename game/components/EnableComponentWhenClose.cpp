/*
 * Registers the type under ComponentWhenClose instead of Behaviour, listing no fields of its own.
 */
#include "game/components/EnableComponentWhenClose.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<EnableComponentWhenClose, ComponentWhenClose> registration("EnableComponentWhenClose");
}  // namespace
}  // namespace vandoly
