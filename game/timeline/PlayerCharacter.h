#pragma once
// The level's player figure: its updater is the player's timeline updater.
#include "game/timeline/Character.h"

namespace vandoly {

class PlayerCharacter : public Character {};

}  // namespace vandoly
