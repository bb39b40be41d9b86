/*
 * Registers the type with its `title` field; the class holds the text and does nothing with it
 * itself.
 */
#include "game/posing/CustomizeDraggableStepPointTitle.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CustomizeDraggableStepPointTitle, engine::Behaviour> registration(
    "CustomizeDraggableStepPointTitle", [](auto& t) { t.field("title", &CustomizeDraggableStepPointTitle::title); });

}  // namespace
}  // namespace vandoly
