#pragma once
// The game's long-lived manager on the "Game" scene, reached through Instance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/Level.h"

namespace vandoly {

class GameManager : public engine::Behaviour {
 public:
  inline static engine::Ref<GameManager> Instance;

  // The loaded level, or none between levels.
  engine::Ref<Level> level;
};

}  // namespace vandoly
