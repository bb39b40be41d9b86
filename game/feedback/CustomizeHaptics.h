#pragma once
// A level's say over haptics, kept for the level files that set it; it
// changes nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class CustomizeHaptics : public engine::Behaviour {
 public:
  bool disableHaptics = false;
};

}  // namespace vandoly
