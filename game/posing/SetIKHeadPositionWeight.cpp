/*
 * On activation sets or tweens the position weight of a head effector.
 */
#include "game/posing/SetIKHeadPositionWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKHeadPositionWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKHeadPositionWeight", [](auto& t) {
  t.field("ik", &C::ik).field("duration", &C::duration).field("positionWeight", &C::positionWeight);
});

}  // namespace

void SetIKHeadPositionWeight::onActivate() {
  if (!missing_.check(ik, *this, "head effector")) return;
  // Despite the field's name, ik refers to the head effector itself, not a solver, so there is no
  // effector lookup as in the sibling components.
  engine::Ref<engine::BipedHeadEffector> head = ik;
  SettingTween::setOrTween(
      *head, [head] { return head->positionWeight(); }, [head](float w) { head->setPositionWeight(w); }, positionWeight,
      duration);
}

}  // namespace vandoly
