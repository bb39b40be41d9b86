#pragma once
// While live, sets the platform's multi-touch switch (not the touch source's
// supportMultiTouch), and on deactivation restores what it found.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetMultiTouchEnabled : public engine::Behaviour {
 public:
  bool multiTouchEnabled = true;
  bool restoreOnDisable = true;
  bool originalValue = false;  // the switch as found on activation

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
