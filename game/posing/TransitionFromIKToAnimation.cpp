/*
 * Reaches one private transition() by two routes, straight from activation or through a routine
 * one frame later. The optional move and turn act on the animator's transform while a separate
 * tween drives the solver's weight, so a missing animator costs the move and the turn but not the
 * fade.
 */
#include "game/posing/TransitionFromIKToAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = TransitionFromIKToAnimation;
const engine::TypeRegistration<C, engine::Behaviour> registration("TransitionFromIKToAnimation", [](auto& t) {
  t.field("animator", &C::animator)
      .field("ik", &C::ik)
      .field("animatorDestinationTransform", &C::animatorDestinationTransform)
      .field("rotate", &C::rotate)
      .field("duration", &C::duration)
      .field("moveDurationScale", &C::moveDurationScale)
      .field("moveImmediately", &C::moveImmediately)
      .field("targetIKMappingWeight", &C::targetIKMappingWeight);
});

}  // namespace

void TransitionFromIKToAnimation::onActivate() {
  if (ik)
    transition();
  else
    startRoutine(transitionNextFrame());
}

engine::Routine TransitionFromIKToAnimation::transitionNextFrame() {
  co_await engine::nextFrame();
  // The solver is tested again in there, and if the frame has brought none, the transition ends
  // without starting a tween.
  transition();
}

void TransitionFromIKToAnimation::transition() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // Overwrites the `animator` field, even with null when the solver's object has no animator, so
  // it has to come before the check below.
  animator = ik->object().getComponent<engine::Animator>();
  if (animatorDestinationTransform && missing_.check(animator, *this, "animator")) {
    engine::Transform& moved = animator->transform();
    // With the defaults the move lasts 0.5 × 0.5 = 0.25 s and the turn 0.5 s. moveImmediately
    // shortens the move alone; the turn still takes the full duration.
    engine::TransformTweens::move(moved, animatorDestinationTransform->position(),
                                  moveImmediately ? 0.0f : duration * moveDurationScale);
    if (rotate) engine::TransformTweens::rotateQuaternion(moved, animatorDestinationTransform->rotation(), duration);
  }
  engine::Ref<engine::BipedIK> solver = ik;
  SettingTween::tween(
      *solver, [solver] { return solver->positionWeight(); }, [solver](float w) { solver->setPositionWeight(w); },
      targetIKMappingWeight, duration);
}

}  // namespace vandoly
