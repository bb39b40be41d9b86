#pragma once
// Content of an animal that attacks the player: its animator, the pull that
// drags it and the object shown while pulled. No behaviour of its own.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/posing/PullAnimatorUsingHeldIKGuidePoint.h"

namespace vandoly {

class AttackingAnimal : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animal;
  engine::Ref<PullAnimatorUsingHeldIKGuidePoint> pull;
  engine::Ref<engine::SceneObject> shownWhenPulled;
};

}  // namespace vandoly
