/*
 * Registers UIGridGenerator by name under its base Generator, adding no fields.
 */
#include "game/ui/UIGridGenerator.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<UIGridGenerator, Generator> registration("UIGridGenerator");

}  // namespace
}  // namespace vandoly
