#pragma once
// The level's player figure: its updater is the player's timeline updater.
// Declared here with what the timelines and the play-state icon read; the
// failure, rewind and resume that tell these lists come with the characters.
#include "engine/runtime/Event.h"
#include "game/timeline/Character.h"

namespace vandoly {

class PlayerCharacter : public Character {
 public:
  engine::Event<PlayerCharacter*> resumeListeners;  // told on resume
  engine::Event<> rewindTimeListeners;              // told when the rewind starts to run back
};

}  // namespace vandoly
