#pragma once
// Dresses the level's platform blocks.
#include "engine/core/Behaviour.h"

namespace vandoly {

class StepPlatform;

class StepPlatformBuilder : public engine::Behaviour {
 public:
  virtual void build(StepPlatform& platform) = 0;
};

}  // namespace vandoly
