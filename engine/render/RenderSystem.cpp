/*
 * Ties the rendering lists to a world's frame: a Render-phase hook, held for as long as the system
 * lives, advances the listed particle systems and then the trails. Components put themselves on
 * and off those lists through the add and remove methods.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Time.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {
  // The callback holds `this`, so the destructor must remove the hook before the system is gone.
  // The frame time is read at each call, not here.
  hook_ = world_.addHook(FramePhase::Render, [this] { advance(Time::deltaTime()); });
}

RenderSystem::~RenderSystem() { world_.removeHook(hook_); }

RenderSystem* RenderSystem::current() { return World::currentSystem<RenderSystem>(); }
RenderSystem* RenderSystem::existing() { return World::existingSystem<RenderSystem>(); }

void RenderSystem::addCamera(Camera& camera) { cameras_.add(camera); }
void RenderSystem::removeCamera(Camera& camera) { cameras_.remove(camera); }

void RenderSystem::addParticleSystem(ParticleSystem& system) { particleSystems_.add(system); }
void RenderSystem::removeParticleSystem(ParticleSystem& system) { particleSystems_.remove(system); }
void RenderSystem::addTrail(TrailRenderer& trail) { trails_.add(trail); }
void RenderSystem::removeTrail(TrailRenderer& trail) { trails_.remove(trail); }

void RenderSystem::advance(float dt) {
  particleSystems_.forEach([dt](ParticleSystem& system) { system.advance(dt); });
  trails_.forEach([](TrailRenderer& trail) { trail.advance(); });
}

}  // namespace engine
