/*
 * Checks each frame whether the effect has finished and, if so, destroys the whole object, not
 * just this component.
 */
#include "game/components/ParticleSystemAutoDestroy.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ParticleSystemAutoDestroy, engine::Behaviour> registration("ParticleSystemAutoDestroy");

}  // namespace

void ParticleSystemAutoDestroy::onUpdate() {
  const auto* particles = object().getComponentInChildren<engine::ParticleSystem>();
  // The null test comes first, so isAlive() is called only on a system that was found.
  if (!particles || !particles->isAlive()) engine::destroy(&object());
}

}  // namespace vandoly
