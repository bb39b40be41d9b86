#pragma once
// Particles streaming out behind the player of a runner level in proportion
// to its timeline's speed: the authored rate × (the updater's timeScale −
// 0.1), nothing while the timeline stands or a breakpoint holds it. A runner
// level makes it from the shared template with the remote switch
// "speedTrailEffect"; in the alternative level list it switches itself off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace vandoly {

class PlayerCharacter;
class StepRunnerLevel;

class PlayerSpeedTrailEffect : public engine::Behaviour {
 public:
  static constexpr float kStandingSpeed = 0.1f;  // timeScale at which nothing is emitted

  engine::Ref<PlayerCharacter> player;
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<engine::ParticleSystem> particleSystem;  // the first below the effect
  float emissionRate = 0.0f;  // the particle system's authored rate, per second
  float lastTime = 0.0f;      // the player's timeline time seen last

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
