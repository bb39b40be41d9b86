/*
 * Shows one fixed moment of an animation state. Activation picks the animator and passes the
 * stored time through setTime, the same path outside callers use.
 */
#include "game/posing/SetAnimatorTime.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SetAnimatorTime;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetAnimatorTime", [](auto& t) {
  t.field("animatorPlaceholder", &C::animatorPlaceholder)
      .field("animator", &C::animator)
      .field("animationName", &C::animationName)
      .field("time", &C::time)
      .field("scale", &C::scale)
      .operation("setTime", &C::setTime);
});

}  // namespace

void SetAnimatorTime::onActivate() {
  // A set placeholder replaces animator on each activation, before setTime checks it.
  if (animatorPlaceholder) animator = animatorPlaceholder->get<engine::Animator>();
  setTime(time);
}

void SetAnimatorTime::setTime(float t) {
  time = t;
  if (!missing_.check(animator, *this, "animator")) return;
  // With scale 0.5, t = 0.8 plays from normalised time 0.4.
  animator->play(animationName, 0, scale * t);
  // Without the zero speed, playback would run on from that time.
  animator->setSpeed(0.0f);
}

}  // namespace vandoly
