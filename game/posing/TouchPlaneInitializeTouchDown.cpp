/*
 * Registers the marker type by name, with no fields since it holds no data.
 */
#include "game/posing/TouchPlaneInitializeTouchDown.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TouchPlaneInitializeTouchDown, engine::Behaviour> registration(
    "TouchPlaneInitializeTouchDown", [](auto&) {});

}  // namespace
}  // namespace vandoly
