#pragma once
// A success that lets the player's current step point go.
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class ForceAdvanceBreakpointSuccessBehavior : public PlayerSuccessBehavior {
 public:
  void succeed(Character& player) override;
};

}  // namespace vandoly
