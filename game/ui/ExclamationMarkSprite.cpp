/*
 * Registers the marker component under its name, with no fields to list.
 */
#include "game/ui/ExclamationMarkSprite.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ExclamationMarkSprite, engine::Behaviour> registration("ExclamationMarkSprite");

}  // namespace
}  // namespace vandoly
