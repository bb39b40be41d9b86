/*
 * Supplies a directly referenced transform to the base class's move; the start and stop hooks keep
 * their empty defaults.
 */
#include "game/posing/MoveTransformCharacterTo.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveTransformCharacterTo, MoveCharacterToMarker> registration(
    "MoveTransformCharacterTo", [](auto& t) { t.field("movedObject", &MoveTransformCharacterTo::movedObject); });

}  // namespace

engine::Transform* MoveTransformCharacterTo::movedTransform() {
  return missing_.check(movedObject, *this, "moved object") ? movedObject.get() : nullptr;
}

}  // namespace vandoly
