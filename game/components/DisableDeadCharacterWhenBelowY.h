#pragma once
// Added for a dead character by its ragdoll failure: once the ragdoll has
// fallen off the world (below kFloor) the character's object is switched
// off; a character that lives again (resurrected) removes this component.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class Character;

class DisableDeadCharacterWhenBelowY : public engine::Behaviour {
 public:
  static constexpr float kFloor = -30.0f;  // world height

  engine::Ref<Character> character;

  void onUpdate() override;
};

}  // namespace vandoly
