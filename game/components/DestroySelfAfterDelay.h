#pragma once
// Before its first frame asks for its own object to be destroyed `delay`
// seconds of scaled time later.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DestroySelfAfterDelay : public engine::Behaviour {
 public:
  float delay = 0.5f;

  void onStart() override;
};

}  // namespace vandoly
