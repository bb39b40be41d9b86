#pragma once
// What a character does when its timeline reaches the end: found on the
// character's object or its sequence's object (Character::getSuccessBehavior).
#include "engine/core/Behaviour.h"

namespace vandoly {

class Character;

class PlayerSuccessBehavior : public engine::Behaviour {
 public:
  virtual void succeed(Character& player) = 0;
};

}  // namespace vandoly
