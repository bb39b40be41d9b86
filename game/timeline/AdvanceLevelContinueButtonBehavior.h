#pragma once
// The continue button that ends the level: after the skip bookkeeping of
// every continue button, a button inside a level moves on to the next level
// in the click's frame, through a transition, with the reward screens and an
// advertisement allowed.
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class AdvanceLevelContinueButtonBehavior : public ContinueButtonBehavior {
 public:
  using ContinueButtonBehavior::handleButtonClicked;
  void handleButtonClicked(engine::Button* button) override;
};

}  // namespace vandoly
