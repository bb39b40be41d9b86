/*
 * Forwards a rewarded advertisement request to the wrapper and turns its two callbacks into a flag
 * and a listener call each.
 */
#include "game/economy/TriggerEventOnRv.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {

void TriggerEventOnRv::showRv() {
  QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get();
  // Without a wrapper neither callback is registered, so not even the closed listeners run.
  if (!wrapper) return;
  engine::Ref<TriggerEventOnRv> self = this;
  // The callbacks may arrive after this object has been destroyed, so they hold a weak reference
  // and then do nothing.
  wrapper->showRewardAd(
      adPlacement, [self] { if (self) self->handleSucccess(); }, [self] { if (self) self->handleClosed(); },
      buttonForAdNotFoundFeedback.get());
}

void TriggerEventOnRv::handleSucccess() {
  // Set before the listeners run, so a listener that reads the flag already sees the reward as
  // granted; handleClosed() keeps the same order.
  rewarded = true;
  successHandler.invoke();
  if (!playHappyVoice) return;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playHappyVoice();
}

void TriggerEventOnRv::handleClosed() {
  closed = true;
  closedHandler.invoke();
}

namespace {

const engine::TypeRegistration<TriggerEventOnRv, engine::Behaviour> registration("TriggerEventOnRv", [](auto& t) {
  t.field("successHandler", &TriggerEventOnRv::successHandler)
      .field("closedHandler", &TriggerEventOnRv::closedHandler)
      .field("adPlacement", &TriggerEventOnRv::adPlacement)
      .field("buttonForAdNotFoundFeedback", &TriggerEventOnRv::buttonForAdNotFoundFeedback)
      .field("playHappyVoice", &TriggerEventOnRv::playHappyVoice)
      .operation("showRv", &TriggerEventOnRv::showRv);
});

}  // namespace
}  // namespace vandoly
