#pragma once
// The welcome-back modal, beside its screen's UIManager. Its play button
// flies gems to the panel, stores the gift and the shown flag together and
// closes the screen half a second later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "game/economy/CurrencyAnimation.h"
#include "game/economy/CurrencyPanel.h"

namespace vandoly {

class SeasonalRewardModal : public engine::Behaviour {
 public:
  static constexpr int kFlyingGems = 50;
  static constexpr float kCloseDelay = 0.5f;
  static constexpr float kAuthorizationDelay = 1.25f;

  engine::Ref<CurrencyAnimation> currencyAnimation;
  engine::Ref<engine::Transform> playButton;
  engine::Ref<CurrencyPanel> currencyPanel;
  bool clicked = false;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Transform> modalPanel;

  void handlePlayClick();
  engine::Routine advance();
};

}  // namespace vandoly
