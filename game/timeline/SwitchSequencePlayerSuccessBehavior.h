#pragma once
// A success that hands the level over to another player figure, whose
// updater then starts driving its own sequence.
#include "engine/core/Ref.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class PlayerCharacter;

class SwitchSequencePlayerSuccessBehavior : public PlayerSuccessBehavior {
 public:
  engine::Ref<PlayerCharacter> player;  // the next player

  void succeed(Character& current) override;
};

}  // namespace vandoly
