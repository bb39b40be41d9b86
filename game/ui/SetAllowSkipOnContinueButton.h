#pragma once
// From level 18 on (and, with requireFeatureFlag, only under the skipButton
// setting) decides whether a level's delayed buttons may offer the skip.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class ShowContinueButtonWithDelay;

class SetAllowSkipOnContinueButton : public engine::Behaviour {
 public:
  static constexpr int kFirstLevelIndex = 18;

  engine::Ref<ShowContinueButtonWithDelay> button;
  bool allowSkipButton = true;
  bool requireFeatureFlag = true;

  void onActivate() override;
};

}  // namespace vandoly
