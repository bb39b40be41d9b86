#pragma once
// Turns the global physics gravity toward targetGravity over `duration`
// seconds of game time (default ease) on activation, remembering the gravity
// it found. On deactivation with restoreOnDisable that gravity is back at once
// and the tween killed; without it the tween runs on and the change stays.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class SetGravity : public engine::Behaviour {
 public:
  engine::Vec3 targetGravity{0.0f};  // m/s²
  float duration = 0.0f;             // seconds
  bool restoreOnDisable = false;
  engine::Vec3 originalGravity{0.0f};
  engine::TweenHandle tween;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
