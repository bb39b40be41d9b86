#pragma once
// Tweens the rig's paddings chosen by the four set* switches (left, right,
// up, down, in that order) to this component's values over `duration`
// seconds, each time it becomes active. Paddings are never put back;
// killTweenOnDisable stops the running tweens where they stand, otherwise
// they finish after the component has gone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class SetCameraPadding : public engine::Behaviour {
 public:
  bool setLeft = false;
  bool setRight = false;
  bool setUp = false;
  bool setDown = false;
  float paddingLeft = 0.0f;  // world units
  float paddingRight = 0.0f;
  float paddingUp = 0.0f;
  float paddingDown = 0.0f;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;
  bool killTweenOnDisable = false;
  std::vector<engine::TweenHandle> tweens;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
