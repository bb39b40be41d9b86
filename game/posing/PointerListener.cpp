/*
 * Registers the listener by name and exposes no fields to content.
 */
#include "game/posing/PointerListener.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PointerListener, engine::Behaviour> registration("PointerListener", [](auto&) {});

}  // namespace
}  // namespace vandoly
