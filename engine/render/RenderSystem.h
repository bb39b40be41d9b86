#pragma once
// The rendering module's per-world state: the live cameras (in the order they
// became live, which decides `Camera::main`), renderers and lights (what a
// drawing backend walks), the render settings, and the
// components that change every frame without being drawn (particle systems
// and trails). Those advance in one Render-phase hook, by the frame's scaled
// time; only the ones that have something to do are on its lists.
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/runtime/LiveList.h"
#include "engine/runtime/World.h"

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class Renderer;
class TrailRenderer;

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The current World's system, made on first use; null outside any World.
  static RenderSystem* current();
  // The current World's system when it already exists (for removals, which
  // must not create one while a world shuts down).
  static RenderSystem* existing();

  const std::vector<Camera*>& cameras() const { return cameras_.items(); }
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);

  // Live renderers and lights, in the order they became live.
  const std::vector<Renderer*>& renderers() const { return renderers_.items(); }
  void addRenderer(Renderer& renderer) { renderers_.add(renderer); }
  void removeRenderer(Renderer& renderer) { renderers_.remove(renderer); }
  const std::vector<Light*>& lights() const { return lights_.items(); }
  void addLight(Light& light) { lights_.add(light); }
  void removeLight(Light& light) { lights_.remove(light); }
  // Every live particle system, simulating or not (paused ones still show).
  const std::vector<ParticleSystem*>& particleSystems() const { return liveParticleSystems_.items(); }
  void addLiveParticleSystem(ParticleSystem& system) { liveParticleSystems_.add(system); }
  void removeLiveParticleSystem(ParticleSystem& system) { liveParticleSystems_.remove(system); }

  void addParticleSystem(ParticleSystem& system);
  void removeParticleSystem(ParticleSystem& system);
  void addTrail(TrailRenderer& trail);
  void removeTrail(TrailRenderer& trail);

  RenderSettings::Values& settings() { return settings_; }

  // What the Render hook does each frame: advances particle systems, then
  // trails, by `dt` seconds.
  void advance(float dt);

 private:
  World& world_;
  int hook_ = 0;
  LiveList<Camera> cameras_;
  LiveList<Renderer> renderers_;
  LiveList<Light> lights_;
  LiveList<ParticleSystem> particleSystems_;  // those simulating
  LiveList<ParticleSystem> liveParticleSystems_;
  LiveList<TrailRenderer> trails_;
  RenderSettings::Values settings_;
};

}  // namespace engine
