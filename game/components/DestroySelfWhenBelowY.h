#pragma once
// Destroys its own object once it falls strictly below world height `y`
// (things that fell off the level).
#include "engine/core/Behaviour.h"

namespace vandoly {

class DestroySelfWhenBelowY : public engine::Behaviour {
 public:
  float y = 0.0f;

  void onUpdate() override;
};

}  // namespace vandoly
