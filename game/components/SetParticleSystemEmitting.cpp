/*
 * Registers the component's type with its two fields by name, and on activation writes only the
 * emission switch, leaving the particle system's object and component as they are.
 */
#include "game/components/SetParticleSystemEmitting.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetParticleSystemEmitting, engine::Behaviour> registration(
    "SetParticleSystemEmitting", [](auto& t) {
      t.field("particleSystem", &SetParticleSystemEmitting::particleSystem)
          .field("isEmitting", &SetParticleSystemEmitting::isEmitting);
    });

}  // namespace

void SetParticleSystemEmitting::onActivate() {
  if (particleSystem) particleSystem->emission.enabled = isEmitting;
}

}  // namespace vandoly
