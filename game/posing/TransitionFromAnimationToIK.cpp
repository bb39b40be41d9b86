/*
 * Starts up to two tweens on activation, one on the solver's weight and an optional one on its
 * transform, and keeps no handle to either.
 */
#include "game/posing/TransitionFromAnimationToIK.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = TransitionFromAnimationToIK;
const engine::TypeRegistration<C, engine::Behaviour> registration("TransitionFromAnimationToIK", [](auto& t) {
  t.field("ik", &C::ik)
      .field("optionalDestinationTransform", &C::optionalDestinationTransform)
      .field("duration", &C::duration);
});

}  // namespace

void TransitionFromAnimationToIK::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // At the default 0.5 s the move takes 0.25 s, so it is over while the weight is still on its
  // way.
  if (optionalDestinationTransform)
    engine::TransformTweens::move(ik->transform(), optionalDestinationTransform->position(), duration * 0.5f);
  // The lambdas capture this copy of the Ref and not the component, so they don't depend on `ik`
  // staying the same.
  engine::Ref<engine::BipedIK> solver = ik;
  SettingTween::tween(
      *solver, [solver] { return solver->positionWeight(); }, [solver](float w) { solver->setPositionWeight(w); }, 1.0f,
      duration);
}

}  // namespace vandoly
