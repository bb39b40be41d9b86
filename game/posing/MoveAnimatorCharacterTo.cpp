/*
 * Supplies the animator's own transform to the base class's move and sets a trigger at its start
 * and its stop.
 */
#include "game/posing/MoveAnimatorCharacterTo.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = MoveAnimatorCharacterTo;
const engine::TypeRegistration<C, MoveCharacterToMarker> registration("MoveAnimatorCharacterTo", [](auto& t) {
  t.field("animator", &C::animator).field("walk", &C::walk).field("idle", &C::idle);
});

}  // namespace

engine::Transform* MoveAnimatorCharacterTo::movedTransform() {
  return missing_.check(animator, *this, "animator") ? &animator->transform() : nullptr;
}

// Uses the animator unchecked: the base calls this hook and onMoveStopping only right after
// movedTransform returned non-null.
void MoveAnimatorCharacterTo::onMoveStarted() {
  if (!walk.empty()) animator->setTrigger(walk);
}

void MoveAnimatorCharacterTo::onMoveStopping() {
  if (!idle.empty()) animator->setTrigger(idle);
}

}  // namespace vandoly
