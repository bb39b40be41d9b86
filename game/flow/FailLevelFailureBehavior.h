#pragma once
// A player failure that fails the whole level: the player's ordinary
// failure (ragdoll, rewind) does not run.
#include "game/timeline/PlayerFailureBehavior.h"

namespace vandoly {

class FailLevelFailureBehavior : public PlayerFailureBehavior {
 public:
  void fail(FailureContext& context) override;
};

}  // namespace vandoly
