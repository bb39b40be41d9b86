#pragma once
// Keeps a purchase zone closed until the player has reached a main level;
// once passable it removes itself as the side game starts.
#include "engine/core/Behaviour.h"

namespace vandoly::IdleArcade {

class LevelGate : public engine::Behaviour {
 public:
  int requiredLevelIndex = 0;

  // Closed without a game manager: there is no level index to compare.
  virtual bool canPass() const;
  void onStart() override;
};

}  // namespace vandoly::IdleArcade
