#pragma once
// Switches its components off after a delay (see DelayedComponentSwitch).
#include "game/components/DelayedComponentSwitch.h"

namespace vandoly {

class DelayedDisable : public DelayedComponentSwitch {
 public:
  DelayedDisable() : DelayedComponentSwitch(false) {}
};

}  // namespace vandoly
