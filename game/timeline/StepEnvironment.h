#pragma once
// The look of a step level's surroundings: on wake-up its platform builder
// dresses every platform block of the level.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class StepEnvironment : public engine::Behaviour {
 public:
  static constexpr int kBuilderDepth = 5;
  static constexpr int kPlatformDepth = 10;

  engine::Color skyColor{0.0f, 0.0f, 0.0f, 1.0f};

  void onCreate() override;
};

}  // namespace vandoly
