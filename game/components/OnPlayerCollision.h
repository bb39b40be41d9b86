#pragma once
// Put by code on an enemy's rigid bodies: tells its listeners of each solid
// contact with a part of the player (the other collider's object or one of
// its parents carries the PlayerCharacter), unless the player died recently.
#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Event.h"

namespace vandoly {

class PlayerCharacter;

class OnPlayerCollision : public engine::Behaviour {
 public:
  engine::Event<engine::Rigidbody*, const engine::Collision&, PlayerCharacter*> listeners;  // added by code

  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vandoly
