#pragma once
// Shows a direction arrow on screen while its step point is on.
#include "engine/core/Ref.h"
#include "game/posing/MoveHintUI.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class ShowHintArrowStepBehavior : public CustomStepBehavior {
 public:
  static constexpr float kHideDuration = 0.5f;  // seconds

  MoveHintUI::Direction direction = MoveHintUI::Direction::Left;
  engine::Ref<MoveHintUI> moveHintUiInstance;

  void onDeactivate() override { hideHint(); }
  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;

 private:
  void hideHint();
};

}  // namespace vandoly
