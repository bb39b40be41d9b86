#pragma once
// The "no advertisement to show" mark that the wrapper places on the tapped
// button. It shows for its display time and then removes itself.
#include "engine/core/Behaviour.h"

namespace vandoly {

class AdNotReadyFeedback : public engine::Behaviour {
 public:
  // Rise, hold and fall, seconds.
  static constexpr float kDisplaySeconds = 1.45f;

  void onStart() override;
};

}  // namespace vandoly
