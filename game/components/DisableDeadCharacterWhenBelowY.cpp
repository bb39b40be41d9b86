/*
 * Checks the character each frame and either removes itself, waits, or switches the character's
 * object off.
 */
#include "game/components/DisableDeadCharacterWhenBelowY.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/timeline/Character.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DisableDeadCharacterWhenBelowY, engine::Behaviour> registration(
    "DisableDeadCharacterWhenBelowY", [](auto& t) { t.field("character", &DisableDeadCharacterWhenBelowY::character); });

}  // namespace

void DisableDeadCharacterWhenBelowY::onUpdate() {
  if (!character) return;
  if (!character->dead) {
    // Passing this removes just the component; the character's object stays.
    engine::destroy(this);
    return;
  }
  const engine::RagdollPuppet* puppet = character->puppet.get();
  // Without a puppet or a ragdoll root there is no height to test, so the next frame tries again.
  const engine::Transform* root = puppet ? puppet->ragdollRoot() : nullptr;
  if (root && root->position().y < kFloor) character->object().setActive(false);
}

}  // namespace vandoly
