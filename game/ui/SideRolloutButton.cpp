/*
 * Registers the marker type, which has no fields or behaviour of its own.
 */
#include "game/ui/SideRolloutButton.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SideRolloutButton, engine::Behaviour> registration("SideRolloutButton");

}  // namespace
}  // namespace vandoly
