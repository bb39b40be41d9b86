/*
 * Keeps a random cycle going: onActivate looks up the clip lengths, then playNext fires a trigger
 * and builds a tween sequence whose last callback calls playNext again. `tween` holds the current
 * sequence, and killing it on deactivation breaks the chain.
 */
#include "game/posing/TriggerRandomAnimations.h"

#include "engine/core/CallGuard.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/common/RandomUtils.h"
#include "game/posing/AnimationUtils.h"

namespace vandoly {
namespace {

using C = TriggerRandomAnimations;
const engine::TypeRegistration<C, engine::Behaviour> registration("TriggerRandomAnimations", [](auto& t) {
  t.field("animations", &C::animations)
      .field("animator", &C::animator)
      .field("animationPlayedListeners", &C::animationPlayedListeners);
});

}  // namespace

void TriggerRandomAnimations::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  if (animations.empty()) {
    engine::Log::warning(engine::CallGuard::describe(this) + " " + kEmptyListWarning);
    return;
  }
  // The lengths must be in place before playNext, which uses them as the wait before the return
  // trigger. A duration set beforehand is overwritten.
  for (RandomAnimation& animation : animations)
    animation.duration = AnimationUtils::getAnimationDuration(*animator, animation.animationName);
  playNext();
}

void TriggerRandomAnimations::onDeactivate() { tween.kill(); }

void TriggerRandomAnimations::playNext() {
  if (!animator) return;
  // Needs a list that isn't empty, which onActivate ensures, and an upper bound that getRange
  // excludes. The same animation may come up twice in a row.
  const RandomAnimation& picked = animations[RandomUtils::getRange(0, static_cast<int>(animations.size()))];
  const float pause = picked.delayBeforeNext.RandomValue();
  animator->setTrigger(picked.triggerName);
  animationPlayedListeners.invoke();
  engine::Ref<engine::Animator> target = animator;
  engine::Sequence& cycle = engine::Tweens::sequence();
  // With a 2 s clip and a drawn pause of 1.5 s, the return trigger fires at 2 s and the next pick
  // follows at 3.5 s.
  cycle.appendInterval(picked.duration)
      .appendCallback([target] {
        // The animator may have gone while the clip was playing.
        if (target) target->setTrigger(kReturnTrigger);
      })
      .appendInterval(pause)
      .appendCallback([this] { playNext(); });
  cycle.setTarget(this);
  tween = cycle;
}

}  // namespace vandoly
