/*
 * Offers two ways to one interstitial: a delay started with the level, and a check on return from
 * a pause. Both end in showInterstitial(), which sets the flags only when the wrapper reports
 * success, so a failed try leaves the pause route open.
 */
#include "game/economy/TriggerAdOnNoTouch.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/services/WallClock.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"

namespace vandoly {
namespace {

float adDelayWhenNoTouch() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags ? flags->adDelayWhenNoTouch : -1.0f;
}

}  // namespace

void TriggerAdOnNoTouch::onStart() { startRoutine(doShowAdAfterDelay(adDelayWhenNoTouch())); }

void TriggerAdOnNoTouch::handleTouchInput() {
  if (engine::Input::touchCount() > 0) handleTouch();
}

void TriggerAdOnNoTouch::onApplicationPause(bool paused) {
  if (paused)
    pauseEpochSeconds = getEpochSeconds();
  else
    startRoutine(doResumeApplication());
}

engine::Routine TriggerAdOnNoTouch::doShowAdAfterDelay(float delay) {
  co_await engine::waitSeconds(delay);
  // One touch during the wait ends this route for the level, as `touched` is not reset here. The
  // pause route looks only at adShown.
  if (!touched && !adShown) showInterstitial();
}

engine::Routine TriggerAdOnNoTouch::doResumeApplication() {
  co_await engine::nextFrame();
  const QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get();
  // The test against 1 rules out the initial 0, which would otherwise look like a pause of many
  // years. With a delay of 30, leaving at second 1000 and returning at 1030 is enough, since 30 >=
  // 30.
  if (pauseEpochSeconds > 1 && static_cast<float>(getEpochSeconds() - pauseEpochSeconds) >= adDelayWhenNoTouch() &&
      !adShown && wrapper && !wrapper->isLockedByRv())
    showInterstitial();
}

void TriggerAdOnNoTouch::showInterstitial() {
  QuorrelAdManager* wrapper = QuorrelAdManager::Instance.get();
  if (wrapper && wrapper->showInterstitialAd(true)) touched = adShown = true;
}

int TriggerAdOnNoTouch::getEpochSeconds() {
  return static_cast<int>(engine::WallClock::localNow().secondsSince(engine::DateTime{2001, 1, 1}));
}

namespace {

const engine::TypeRegistration<TriggerAdOnNoTouch, engine::Behaviour> registration("TriggerAdOnNoTouch", [](auto& t) {
  t.field("touched", &TriggerAdOnNoTouch::touched)
      .field("adShown", &TriggerAdOnNoTouch::adShown)
      .field("pauseEpochSeconds", &TriggerAdOnNoTouch::pauseEpochSeconds);
});

}  // namespace
}  // namespace vandoly
