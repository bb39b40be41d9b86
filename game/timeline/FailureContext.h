#pragma once
// What a failure travels with: who fails (for an enemy's death, the enemy),
// who caused it (a character or an obstacle), and the contact. position and normal are the contact's
// first point when there is a collision, else the stored vectors.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Collision.h"

namespace vandoly {

class Character;
class StepObstacle;

struct FailureContext {
  engine::Ref<Character> player;
  engine::Ref<Character> killer;
  std::optional<engine::Collision> collision;
  engine::Ref<StepObstacle> obstacle;  // the obstacle that caused it, or none
  engine::Vec3 _position{0.0f};
  engine::Vec3 _normal{0.0f};

  engine::Vec3 position() const { return hasContact() ? collision->contacts()[0].point : _position; }
  engine::Vec3 normal() const { return hasContact() ? collision->contacts()[0].normal : _normal; }
  void setPosition(const engine::Vec3& p) { _position = p; }
  void setNormal(const engine::Vec3& n) { _normal = n; }

 private:
  bool hasContact() const { return collision && collision->contactCount > 0; }
};

}  // namespace vandoly
