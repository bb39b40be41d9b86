/*
 * Fires the configured trigger on one randomly picked animator when the registered operation is
 * called.
 */
#include "game/ui/PlayCharacterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayCharacterAnimation, engine::Behaviour> registration(
    "PlayCharacterAnimation", [](auto& t) {
      t.field("characterAnimators", &PlayCharacterAnimation::characterAnimators)
          .field("onPurchasedTrigger", &PlayCharacterAnimation::onPurchasedTrigger)
          .operation("Button_PlayOnPurchasedAnimation", &PlayCharacterAnimation::Button_PlayOnPurchasedAnimation);
    });

}  // namespace

void PlayCharacterAnimation::Button_PlayOnPurchasedAnimation() {
  // With an empty list there is no valid index to draw.
  if (characterAnimators.empty()) return;
  // Relies on the range leaving out its upper bound: three animators give 0, 1 or 2.
  const int pick = engine::Random::shared().range(0, static_cast<int>(characterAnimators.size()));
  // An empty slot can be drawn too; then nothing plays and there is no second draw.
  if (engine::Animator* animator = characterAnimators[static_cast<size_t>(pick)].get())
    animator->setTrigger(onPurchasedTrigger);
}

}  // namespace vandoly
