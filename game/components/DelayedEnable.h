#pragma once
// Switches its components on after a delay (see DelayedComponentSwitch).
#include "game/components/DelayedComponentSwitch.h"

namespace vandoly {

class DelayedEnable : public DelayedComponentSwitch {
 public:
  DelayedEnable() : DelayedComponentSwitch(true) {}
};

}  // namespace vandoly
