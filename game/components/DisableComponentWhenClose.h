#pragma once
// Switches its components off when `hand` comes close to `target`
// (ComponentWhenClose has the rules).
#include "game/components/ComponentWhenClose.h"

namespace vandoly {

class DisableComponentWhenClose : public ComponentWhenClose {
 public:
  DisableComponentWhenClose() : ComponentWhenClose(false) {}
};

}  // namespace vandoly
