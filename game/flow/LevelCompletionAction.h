#pragma once
// A component on a level root whose routine runs when its level finishes,
// beside the level's other completion actions and before completion is
// handed on.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "game/flow/Level.h"

namespace vandoly {

class LevelCompletionAction : public engine::Behaviour {
 public:
  virtual engine::Routine doHandleLevelFinished(Level& level) = 0;

  // Starts the routine on this action's own object, so it ends with it.
  void handleLevelFinished(Level& level) { startRoutine(doHandleLevelFinished(level)); }
};

}  // namespace vandoly
