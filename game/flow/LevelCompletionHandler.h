#pragma once
// A component on a level root that takes over its level's completion from
// GameManager (the casual levels return to the side game this way).
#include "engine/core/Behaviour.h"
#include "game/flow/Level.h"

namespace vandoly {

class LevelCompletionHandler : public engine::Behaviour {
 public:
  virtual void handleCompletion(Level& level) = 0;
};

}  // namespace vandoly
