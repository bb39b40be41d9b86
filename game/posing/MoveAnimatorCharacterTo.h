#pragma once
// Walks an animated character to this marker: the walk trigger on
// activation, the idle trigger 0.25 s before the move ends.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/posing/MoveCharacterToMarker.h"

namespace vandoly {

class MoveAnimatorCharacterTo : public MoveCharacterToMarker {
 public:
  engine::Ref<engine::Animator> animator;  // its object is moved
  std::string walk = "Walk";               // "" sets none
  std::string idle = "Idle";               // "" sets none

 protected:
  engine::Transform* movedTransform() override;
  void onMoveStarted() override;
  void onMoveStopping() override;
};

}  // namespace vandoly
