#pragma once
// Fails the level's player once, when it starts.
#include "engine/core/Behaviour.h"

namespace vandoly {

class KillPlayer : public engine::Behaviour {
 public:
  void onStart() override;
};

}  // namespace vandoly
