#pragma once
// Several success behaviours found for one character, each run in order. Added
// by the lookup itself, never collected by it.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class CompositePlayerSuccessBehavior : public PlayerSuccessBehavior {
 public:
  std::vector<engine::Ref<PlayerSuccessBehavior>> behaviours;

  void succeed(Character& player) override {
    for (const engine::Ref<PlayerSuccessBehavior>& b : std::vector(behaviours))
      if (b) b->succeed(player);
  }
};

}  // namespace vandoly
