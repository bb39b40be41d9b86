/*
 * Registers the component without fields: the pressed state is run-time only.
 */
#include "game/ui/HeldButton.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<HeldButton, engine::Behaviour> registration("HeldButton");

}  // namespace
}  // namespace vandoly
