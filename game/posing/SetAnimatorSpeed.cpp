/*
 * Overrides an animator's playback speed while the component is active. Activation records the
 * speed it finds, then writes or tweens the new one; deactivation uses that record and the stored
 * tween handle to undo the change, as two flags decide.
 */
#include "game/posing/SetAnimatorSpeed.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using C = SetAnimatorSpeed;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetAnimatorSpeed", [](auto& t) {
  t.field("animator", &C::animator)
      .field("optionalFromSpeed", &C::optionalFromSpeed)
      .field("speed", &C::speed)
      .field("duration", &C::duration)
      .field("unassignOnDisable", &C::unassignOnDisable)
      .field("ease", &C::ease)
      .field("killTweenOnDisable", &C::killTweenOnDisable);
});

}  // namespace

void SetAnimatorSpeed::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  // Must be read before the writes below, or the restore would bring back the new speed or the
  // tween's start speed.
  originalSpeed = animator->speed();
  if (duration == 0.0f) {
    animator->setSpeed(speed);
    return;
  }
  if (optionalFromSpeed >= 0.0f) animator->setSpeed(optionalFromSpeed);
  engine::Ref<engine::Animator> target = animator;
  tween = engine::Tweens::to([target] { return target->speed(); }, [target](float v) { target->setSpeed(v); }, speed,
                             duration)
              .setEase(ease)
              .setTarget(target.get());
}

void SetAnimatorSpeed::onDeactivate() {
  // Killed before the restore, so that the tween cannot write over the restored speed.
  if (killTweenOnDisable) tween.kill();
  if (unassignOnDisable && animator) animator->setSpeed(originalSpeed);
}

}  // namespace vandoly
