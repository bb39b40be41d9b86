#pragma once
// Starts `yOffset` canvas units off its place and, after `delay` seconds,
// rolls back in over `duration`.
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class RollInFromBottom : public engine::Behaviour {
 public:
  float yOffset = 0.0f;
  float delay = 0.0f;     // seconds
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::OutSine;

  void onStart() override;
};

}  // namespace vandoly
