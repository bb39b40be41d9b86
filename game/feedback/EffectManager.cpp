/*
 * Spawns a copy of the death effect on request. Each manager created puts itself in Instance, so
 * with several of them callers reach the one created last.
 */
#include "game/feedback/EffectManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EffectManager, engine::Behaviour> registration("EffectManager", [](auto& t) {
  t.field("playerDiedEffect", &EffectManager::playerDiedEffect)
      .operation("playPlayerDiedEffect", &EffectManager::playPlayerDiedEffect);
});

}  // namespace

void EffectManager::onCreate() { Instance = this; }

void EffectManager::playPlayerDiedEffect() {
  if (!playerDiedEffect) return;
  // The placement is read at the moment of the call, so moving the template moves where the next
  // copy appears.
  const engine::Transform& placement = playerDiedEffect->transform();
  engine::instantiate(*playerDiedEffect, placement.position(), placement.rotation());
}

}  // namespace vandoly
