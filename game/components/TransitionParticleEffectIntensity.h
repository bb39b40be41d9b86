#pragma once
// Scales one particle effect by a ratio 0..1 (from a listener list): its
// start lifetime, maximum particle count and gravity each blend from their
// minimum to their maximum.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace vandoly {

class TransitionParticleEffectIntensity : public engine::Behaviour {
 public:
  float minStartLifetime = 0.0f;
  float maxStartLifetime = 0.0f;
  float minGravityModifier = 0.0f;
  float maxGravityModifier = 0.0f;
  int minParticleCount = 0;
  int maxParticleCount = 0;
  engine::Ref<engine::ParticleSystem> particleSystem;

  // The ratio is clamped to 0..1; the particle count is truncated.
  void setRatio(float ratio);
};

}  // namespace vandoly
