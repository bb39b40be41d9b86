#pragma once
// What fires bullets at the player: a gun, a shooting enemy. It makes the
// bullet obstacle and the effect of a shot.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class BulletObstacle;

class BulletEmitter : public engine::Behaviour {
 public:
  virtual BulletObstacle* emit() = 0;
  virtual engine::SceneObject* createShootEffect() = 0;
};

}  // namespace vandoly
