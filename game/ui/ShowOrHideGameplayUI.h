#pragma once
// A level component that hides the gameplay screen when the level starts,
// or brings it back when the scene has no HUD.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ShowOrHideGameplayUI : public engine::Behaviour {
 public:
  bool hide = true;

  void onStart() override;
};

}  // namespace vandoly
