#pragma once
// Switches its components on when `hand` comes close to `target`
// (ComponentWhenClose has the rules).
#include "game/components/ComponentWhenClose.h"

namespace vandoly {

class EnableComponentWhenClose : public ComponentWhenClose {
 public:
  EnableComponentWhenClose() : ComponentWhenClose(true) {}
};

}  // namespace vandoly
