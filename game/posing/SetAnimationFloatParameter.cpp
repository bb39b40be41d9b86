/*
 * Writes one animator float, either directly or through a tween, when the component activates. The
 * setValue operation shares the same stored value but writes directly, whatever the duration.
 */
#include "game/posing/SetAnimationFloatParameter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using C = SetAnimationFloatParameter;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetAnimationFloatParameter", [](auto& t) {
  t.field("animator", &C::animator)
      .field("parameterName", &C::parameterName)
      .field("value", &C::value)
      .field("duration", &C::duration)
      .field("ease", &C::ease)
      .operation("setValue", &C::setValue);
});

}  // namespace

void SetAnimationFloatParameter::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  if (duration == 0.0f) {
    animator->setFloat(parameterName, value);
    return;
  }
  // The tween's callbacks hold their own copies, so changing animator or parameterName here later
  // does not redirect a tween already running.
  engine::Ref<engine::Animator> target = animator;
  const std::string name = parameterName;
  engine::Tweens::to([target, name] { return target->getFloat(name); },
                     [target, name](float v) { target->setFloat(name, v); }, value, duration)
      .setEase(ease)
      .setTarget(target.get());
}

void SetAnimationFloatParameter::setValue(float v) {
  // Stored before the check, so a later activation uses v even if the animator is missing now.
  value = v;
  if (missing_.check(animator, *this, "animator")) animator->setFloat(parameterName, value);
}

}  // namespace vandoly
