#pragma once
// The fortune wheel: a quarter second after it shows the wheel spins 1000
// degrees over 2 s, slowing down, and a quarter second after it stops the
// level flow goes on and the screen closes.
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class RectTransform;
}

namespace vandoly {

class FortuneWheelUI : public UIManager {
 public:
  static constexpr float kPauseSeconds = 0.25f, kSpinSeconds = 2.0f, kSpinDegrees = 1000.0f;

  engine::Ref<engine::RectTransform> wheelCircle;

  void onStart() override;
  void handleAdvanceLevelClick() override;
};

}  // namespace vandoly
