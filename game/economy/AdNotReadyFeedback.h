#pragma once
// The "no advertisement to show" mark that the wrapper places on the tapped
// button: it rises and fades in, holds, sinks and fades out, then removes
// itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace vandoly {

class AdNotReadyFeedback : public engine::Behaviour {
 public:
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kRiseY = 140.0f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kFallSeconds = 0.2f;
  static constexpr float kFallY = 80.0f;
  static constexpr float kFadeOutSeconds = 0.25f;
  // Rise, hold and fall, seconds.
  static constexpr float kDisplaySeconds = kRiseSeconds + kHoldSeconds + kFadeOutSeconds;

  engine::Ref<engine::Graphic> shadow;  // optional

  void onStart() override;
  void destroySelf();
};

}  // namespace vandoly
