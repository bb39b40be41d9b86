#pragma once
// Takes its own object out of its level on activation: it goes under the
// level root's parent (the scene root when there is none), keeping its world
// placement, so it outlives the level's unload only if that parent does.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetSceneParent : public engine::Behaviour {
 public:
  void onActivate() override;
};

}  // namespace vandoly
