#pragma once
// Playing one animator clip through: 1 − (normalised time − the offset it had
// on start) × scale, clamped to 0..1, while the clip named `animation` plays;
// 1 while another plays. With automaticallyDetermineAnimation, the first
// other clip seen becomes the measured one from where it stands. The value
// holds while the provider is not live.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class AnimationStateProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animation;  // clip name
  float lastProgress = 1.0f;
  float scale = 1.0f;
  float initialOffset = 0.0f;  // run-time
  bool automaticallyDetermineAnimation = false;

  void onStart() override;
  float getProgress() override;
};

}  // namespace vandoly
