#include "game/posing/SetPinAnimatorBoneWeight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using C = SetPinAnimatorBoneWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPinAnimatorBoneWeight", [](auto& t) {
  t.field("bone", &C::bone)
      .field("pinWeight", &C::pinWeight)
      .field("duration", &C::duration)
      .field("killTweenWhenDisabled", &C::killTweenWhenDisabled);
});

}  // namespace

void SetPinAnimatorBoneWeight::onActivate() {
  if (!missing_.check(bone, *this, "bone pin")) return;
  if (duration == 0.0f) {
    bone->weight = pinWeight;
    return;
  }
  engine::Ref<PinAnimatorBone> pin = bone;
  tween = engine::Tweens::to([pin] { return pin->weight; }, [pin](float w) { pin->weight = w; }, pinWeight, duration)
              .setTarget(pin.get());
}

void SetPinAnimatorBoneWeight::onDeactivate() {
  if (killTweenWhenDisabled) tween.kill();
}

}  // namespace vandoly
