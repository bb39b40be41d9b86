#pragma once
// 1 − the animator's speed: done once it plays at full speed (1 without an
// animator).
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class AnimationSpeedProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::Animator> animator;

  float getProgress() override { return animator ? 1.0f - animator->speed() : 1.0f; }
};

}  // namespace vandoly
