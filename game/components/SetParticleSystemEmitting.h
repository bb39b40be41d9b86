#pragma once
// Switches a particle system's emission on or off each time it becomes active.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace vandoly {

class SetParticleSystemEmitting : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> particleSystem;
  bool isEmitting = false;

  void onActivate() override;
};

}  // namespace vandoly
