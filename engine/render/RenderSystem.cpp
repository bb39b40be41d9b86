#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

template <typename T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// While advancing, a removal leaves a hole so the walk's indices stay valid.
template <typename T>
void removeFrom(std::vector<T*>& list, T& item, bool advancing) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  if (advancing) *it = nullptr;
  else list.erase(it);
}

}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
  hook_ = world_.addHook(FramePhase::Render, [this] { advance(Time::deltaTime()); });
}

RenderSystem::~RenderSystem() { world_.removeHook(hook_); }

RenderSystem* RenderSystem::current() {
  World* world = World::current();
  return world ? &world->system<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::existing() {
  World* world = World::current();
  return world ? world->findSystem<RenderSystem>() : nullptr;
}

void RenderSystem::addCamera(Camera& camera) { addOnce(cameras_, camera); }

void RenderSystem::removeCamera(Camera& camera) {
  auto it = std::find(cameras_.begin(), cameras_.end(), &camera);
  if (it != cameras_.end()) cameras_.erase(it);
}

void RenderSystem::addParticleSystem(ParticleSystem& system) { addOnce(particleSystems_, system); }
void RenderSystem::removeParticleSystem(ParticleSystem& system) { removeFrom(particleSystems_, system, advancing_); }
void RenderSystem::addTrail(TrailRenderer& trail) { addOnce(trails_, trail); }
void RenderSystem::removeTrail(TrailRenderer& trail) { removeFrom(trails_, trail, advancing_); }

template <typename T>
void RenderSystem::compact(std::vector<T*>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void RenderSystem::advance(float dt) {
  advancing_ = true;
  // Items added during the walk wait for the next frame.
  const size_t particleCount = particleSystems_.size();
  for (size_t i = 0; i < particleCount; ++i)
    if (ParticleSystem* system = particleSystems_[i]) system->advance(dt);
  const size_t trailCount = trails_.size();
  for (size_t i = 0; i < trailCount; ++i)
    if (TrailRenderer* trail = trails_[i]) trail->advance();
  advancing_ = false;
  compact(particleSystems_);
  compact(trails_);
}

}  // namespace engine
