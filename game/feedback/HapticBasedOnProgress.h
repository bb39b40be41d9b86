#pragma once
// A marker of progress-driven haptics on a task's object. It takes the
// task's provider and switches itself off: no pulse is made.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class ProgressProvider;

class HapticBasedOnProgress : public engine::Behaviour {
 public:
  float hapticLastProgressHitSnapshot = 0.0f;
  engine::Ref<ProgressProvider> source;

  void onActivate() override;
};

}  // namespace vandoly
