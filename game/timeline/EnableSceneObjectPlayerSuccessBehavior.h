#pragma once
// A success that reveals what the level held back (a door, a prize).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/PlayerSuccessBehavior.h"

namespace vandoly {

class EnableSceneObjectPlayerSuccessBehavior : public PlayerSuccessBehavior {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;

  void succeed(Character&) override {
    for (const engine::Ref<engine::SceneObject>& o : objects)
      if (o) o->setActive(true);
  }
};

}  // namespace vandoly
