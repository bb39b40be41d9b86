#pragma once
// An enemy figure, paced by its EnemyTimelineUpdater after the player.
#include "game/timeline/Character.h"

namespace vandoly {

class EnemyCharacter : public Character {
 public:
  bool stationary = false;  // the enemy does not move along a path
};

}  // namespace vandoly
