/*
 * Turns one ratio into three settings of a particle system, each blended between its own pair of
 * limits. Nothing is carried over between calls: every call works from the limits alone, so
 * repeated calls do not accumulate.
 */
#include "game/components/TransitionParticleEffectIntensity.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TransitionParticleEffectIntensity, engine::Behaviour> registration(
    "TransitionParticleEffectIntensity", [](auto& t) {
      t.field("minStartLifetime", &TransitionParticleEffectIntensity::minStartLifetime)
          .field("maxStartLifetime", &TransitionParticleEffectIntensity::maxStartLifetime)
          .field("minGravityModifier", &TransitionParticleEffectIntensity::minGravityModifier)
          .field("maxGravityModifier", &TransitionParticleEffectIntensity::maxGravityModifier)
          .field("minParticleCount", &TransitionParticleEffectIntensity::minParticleCount)
          .field("maxParticleCount", &TransitionParticleEffectIntensity::maxParticleCount)
          .field("particleSystem", &TransitionParticleEffectIntensity::particleSystem)
          .operation("setRatio", &TransitionParticleEffectIntensity::setRatio);
    });

// Linear, and the limits may run either way: from 4 to 1 at ratio 0.5 it gives 2.5.
float blend(float min, float max, float ratio) { return min + (max - min) * ratio; }

}  // namespace

void TransitionParticleEffectIntensity::setRatio(float ratio) {
  if (!particleSystem) return;
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  particleSystem->main.startLifetime = blend(minStartLifetime, maxStartLifetime, ratio);
  // The counts pass through float for the blend, and the cast drops the fraction: 10 to 25 at
  // ratio 0.5 gives 17.5, stored as 17.
  particleSystem->main.maxParticles = static_cast<int>(
      blend(static_cast<float>(minParticleCount), static_cast<float>(maxParticleCount), ratio));
  particleSystem->main.gravityModifier = blend(minGravityModifier, maxGravityModifier, ratio);
}

}  // namespace vandoly
