#pragma once
// Advances an animator once by hand when its object becomes active: `time`
// seconds, or that share of the named clip with `normalized`; with
// interpolateTime in slices of at most 0.1 s so no frame is skipped.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class ManuallyAdvanceAnimation : public engine::Behaviour {
 public:
  static constexpr float kSlice = 0.1f;  // seconds
  static constexpr float kNegligible = 1e-6f;  // seconds

  engine::Ref<engine::Animator> animator;
  float time = 0.0f;
  bool normalized = false;
  std::string animationName;
  bool interpolateTime = false;
  float animationDuration = 1.0f;  // seconds; the named clip's length once found

  void onActivate() override;
  void advanceAnimation(float dt);
};

}  // namespace vandoly
