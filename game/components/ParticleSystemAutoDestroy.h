#pragma once
// Added to an effect instance: its object goes once its particle system (the
// first on the object or below it) has no live particles and will emit no
// more. An object without one goes at once.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ParticleSystemAutoDestroy : public engine::Behaviour {
 public:
  void onUpdate() override;
};

}  // namespace vandoly
