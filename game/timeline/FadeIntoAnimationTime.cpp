/*
 * Builds a child object whose eased value drives a cross-fade on the animator: the value component
 * calls CrossFadeAnimation::setTime through its listener. A routine switches the child off after
 * the duration and disables this component.
 */
#include "game/timeline/FadeIntoAnimationTime.h"

#include "engine/core/SceneObject.h"
#include "game/components/TriggerEventWithEaseValue.h"
#include "game/posing/CrossFadeAnimation.h"

namespace vandoly {

void FadeIntoAnimationTime::onActivate() {
  engine::SceneObject* fader = engine::SceneObject::create("FadeIntoAnimationTime", &transform());
  // Kept inactive while its components are added and filled in, so that they do not activate with
  // default values.
  fader->setActive(false);
  auto* crossFade = fader->addComponent<CrossFadeAnimation>();
  crossFade->to = animationName;
  crossFade->fluid = true;
  crossFade->toNormalizedTime = normalizedTime;
  crossFade->animator = animator;
  auto* value = fader->addComponent<TriggerEventWithEaseValue>();
  value->duration = duration;
  value->valueEase = ease;
  value->listeners = FloatEaseValueEvent();
  value->listeners.add(crossFade, &CrossFadeAnimation::setTime);
  fader->setActive(true);
  startRoutine(doFinish(fader));
}

engine::Routine FadeIntoAnimationTime::doFinish(engine::Ref<engine::SceneObject> fader) {
  co_await engine::waitSeconds(duration);
  // The child may have been destroyed during the wait, hence the check.
  if (fader) fader->setActive(false);
  setEnabled(false);
}

}  // namespace vandoly
