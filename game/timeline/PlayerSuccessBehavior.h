#pragma once
// What a character does when its timeline reaches its end. Declared here for
// the success behaviours of the timelines; the lookup that picks them and
// the default dance come with the characters.
#include "engine/core/Behaviour.h"

namespace vandoly {

class Character;

class PlayerSuccessBehavior : public engine::Behaviour {
 public:
  virtual void succeed(Character& player) = 0;
};

}  // namespace vandoly
