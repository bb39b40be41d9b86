/*
 * Applies a puppet value either directly or through a tween made on the puppet, and runs the short
 * Kinematic phase as a coroutine.
 */
#include "game/posing/PuppetWeightTweens.h"

#include "engine/tween/Tweens.h"

namespace vandoly {

engine::TweenHandle PuppetWeightTweens::setOrTween(engine::RagdollPuppet& puppet, Getter get, Setter set, float end,
                                                   float duration, std::function<void()> done) {
  if (duration == 0.0f) {
    set(puppet, end);
    if (done) done();
    return {};
  }
  // The tween callbacks dereference this Ref without a test, which relies on the tween ending with
  // the puppet.
  engine::Ref<engine::RagdollPuppet> target = &puppet;
  engine::Tween& tween = engine::Tweens::makeOn<float>(
      puppet, [target, get] { return get(*target); }, [target, set](float v) { set(*target, v); }, end, duration);
  if (done) tween.onComplete(std::move(done));
  return tween;
}

void PuppetWeightTweens::calm(engine::RagdollPuppet& puppet) {
  if (puppet.mode() == engine::PuppetMode::Active) puppet.startRoutine(kinematicForOneFrame(&puppet));
}

engine::Routine PuppetWeightTweens::kinematicForOneFrame(engine::Ref<engine::RagdollPuppet> puppet) {
  puppet->setMode(engine::PuppetMode::Kinematic);
  co_await engine::nextFrame();
  // The puppet may be destroyed during the waited frame, so the Ref is tested again.
  if (puppet) puppet->setMode(engine::PuppetMode::Active);
}

}  // namespace vandoly
