/*
 * Decides when interstitial and rewarded ads may be shown and routes each request to the ad
 * components or, in mock mode, to a mock screen. Activation starts a delayed set-up, which creates
 * the two components, copies the cooldown into them, starts the wifi monitor and applies the
 * feature flags. Later requests pass through the start-of-game test and the locks, which are
 * AdLock components found on or below an object. The timestamps of the last ads feed the idle
 * checks, and the shown and hidden notifications mute and restore the sound.
 */
#include "game/economy/QuorrelAdManager.h"

#include <exception>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "game/common/StringUtils.h"
#include "game/common/TransformUtils.h"
#include "game/economy/AdLock.h"
#include "game/economy/TriggerAdOnNoTouch.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Log;
using engine::Time;

namespace {

// The app version before which a wifi-requiring install keeps the longer
// first cooldown.
constexpr float kShorterCooldownVersion = 2.2f;
constexpr int kShorterCooldown = 15;
constexpr int kLockSearchDepth = 5;
constexpr int kFirstLevelOfInternetNotice = 5;
// Levels up to it never get the no-touch level trigger.
constexpr int kLastLevelWithoutTrigger = 3;
constexpr float kRvLockAfterDelay30 = 30.0f;
constexpr float kRvLockAfterNoAdAfterRv = 40.0f;

// The flags are looked up at each use and may be null, so callers test them first.
const FeatureFlags* flags() { return FeatureFlags::Instance.get(); }
bool useMockAds() { return flags() && flags()->useMockAds; }

// Collects locks from the holder's hierarchy down to the search depth. A lock placed deeper than
// that doesn't count.
std::vector<AdLock*> liveLocks(const engine::SceneObject& holder) {
  std::vector<AdLock*> locks;
  TransformUtils::findAll<AdLock>(holder.transform(), locks, kLockSearchDepth);
  return locks;
}

}  // namespace

void QuorrelAdManager::onActivate() {
  startRoutine(doSetUp());
  startTimestamp = Time::time();
  const FeatureFlags* settings = flags();
  // With wifi required, version 2.1 keeps the longer cooldown and 2.2 doesn't. The approximate
  // test is there because a stored 2.2 may come out slightly below the constant. Without settings
  // the shorter cooldown applies.
  const bool keepsLongerCooldown = settings && settings->wifiRequired &&
                                   settings->originalAppVersion < kShorterCooldownVersion &&
                                   !engine::math::approximately(settings->originalAppVersion, kShorterCooldownVersion);
  if (!keepsLongerCooldown) defaultABcooldown = kShorterCooldown;
}

engine::Routine QuorrelAdManager::doSetUp() {
  co_await engine::waitSeconds(kSetUpDelay);
  setUp();
}

void QuorrelAdManager::setUp() {
  // Each activation starts doSetUp again, so this test prevents a second pair of ad components and
  // a second wifi monitor.
  if (interstitialAd || rewardAd) return;  // set up at an earlier activation
  engine::Ads::current().initialize();
  interstitialAd = object().addComponent<QuorrelInterstitialAd>();
  rewardAd = object().addComponent<QuorrelRewardAd>();
  interstitialAd->placementName = endLevelPlacementName;
  Log::info("Quorrel ABcooldown: " + StringUtils::numberText(ABcooldown));
  Log::info("Quorrel ABlevel: " + StringUtils::numberText(ABlevel));
  // One cooldown value sets three waits: the one before the first interstitial and those of the
  // two ad components.
  delayBeforeAllowingFirstInterstitial = ABcooldown;
  interstitialAd->delayBetweenAds = ABcooldown;
  rewardAd->delayBetweenAds = ABcooldown;
  Log::info("Show banner ad");  // banners are not shown
  Log::info("Start monitoring wifi");
  startRoutine(doMonitorWifi());
  // Has to follow the assignments above, because the flags may replace the reward ad's delay,
  // which would otherwise be overwritten with ABcooldown.
  evaluateFeatureFlags();
}

// ---- requests ----

bool QuorrelAdManager::showInterstitialAd(bool ignoreAdLock) {
  // Cleared before any test, so the request counts as used up even when no ad is shown.
  requireAdWhenNavigatingToNextLevel = false;
  if (isGameJustStarted()) {
    Log::info("Avoiding showing an ad because the game has just started");
    return false;
  }
  if (useMockAds()) {
    // A mock refused by a lock shows nothing, so it is not counted as shown.
    if (!showMockAd("Interstitial Ad", nullptr, true)) return false;
    lastAdTimestamp = Time::time();
    return true;
  }
  // The result is false when set-up hasn't created the component yet.
  return interstitialAd && interstitialAd->Show(ignoreAdLock);
}

void QuorrelAdManager::showRewardAd(RewardAdPlacement placement, Listener grantedListener, Listener closedListener,
                                    engine::Transform* touchedTransform) {
  std::string name = getPlacementName(placement);
  // A placement whose configured name is empty uses the fallback name.
  if (name.empty()) name = fallbackPlacementName;
  // Gives the request a callable listener even when the caller passed none.
  if (!closedListener) closedListener = [] { Log::info("Dummy closed listener called"); };
  showRewardAd(name, std::move(grantedListener), std::move(closedListener), touchedTransform);
}

void QuorrelAdManager::showRewardAd(const std::string& placementName, Listener grantedListener,
                                    Listener closedListener, engine::Transform* touchedTransform) {
  if (useMockAds()) {
    // Mock mode hands over just the granted listener, which runs when the mock's time is up.
    showMockAd("Reward Ad", std::move(grantedListener), false);
    return;
  }
  // While another reward ad is pending, the request skips the feedback and goes straight to the
  // closed listener.
  if (rewardAd && !rewardAd->isRewardAdCurrentlyPending()) {
    // The listeners are passed without a move, because closedListener is still needed below if
    // Show refuses.
    if (rewardAd->Show(placementName, grantedListener, closedListener)) {
      // Both timestamps are set, since a rewarded ad also counts as the last ad for the idle
      // checks.
      lastAdTimestamp = lastRvTimestamp = Time::time();
      return;
    }
    showNoAdFeedback(touchedTransform);
  }
  // Reached when no ad was started, so the caller can carry on as if it had been closed.
  if (closedListener) closedListener();
}

// ---- queries ----

std::string QuorrelAdManager::getPlacementName(RewardAdPlacement placement) const {
  // There is no default case; a value outside the listed placements falls through to the fallback
  // name below.
  switch (placement) {
    case RewardAdPlacement::VIPLevel: return specialLevelPlacementName_VIPLevel;
    case RewardAdPlacement::VIPProgression: return specialLevelPlacementName_VIPProgression;
    case RewardAdPlacement::SkipLevel: return skipLevelPlacementName;
    case RewardAdPlacement::GemMiniGame: return gemMiniGamePlacementName;
    case RewardAdPlacement::GemStory: return gemStoryPlacementName;
    case RewardAdPlacement::Story: return specialLevelPlacementName_Story;
    case RewardAdPlacement::CatPack: return specialLevelPlacementName_CatPack;
    case RewardAdPlacement::DogPack: return specialLevelPlacementName_DogPack;
    case RewardAdPlacement::GoatPack: return specialLevelPlacementName_GoatPack;
    case RewardAdPlacement::DinoPack: return specialLevelPlacementName_DinoPack;
  }
  return fallbackPlacementName;
}

int QuorrelAdManager::currentLevelIndex() const {
  const GameManager* manager = GameManager::Instance.get();
  // Without a game manager the player counts as being on level 1.
  return manager ? manager->levelIndex : 1;
}

bool QuorrelAdManager::isGameJustStarted() const {
  // Either condition is enough. With a delay of 30 and a start at 10 s, ads are held back until 40
  // s. With ABlevel 3, level 2 is held back and level 3 is not.
  return Time::time() - startTimestamp < delayBeforeAllowingFirstInterstitial ||
         ABlevel > static_cast<float>(currentLevelIndex());
}

bool QuorrelAdManager::hasItBeenVeryLongSinceLastAd() const {
  return Time::time() - lastAdTimestamp > kVeryLongSinceLastAd;
}

// A one-time query: asking clears the request, so a second call returns false. The request is used
// up even when the last ad is too long ago for it to matter.
bool QuorrelAdManager::shouldAvoidShowingInterstitialNextTime() {
  if (!avoidShowingInterstitialNextTime) return false;
  avoidShowingInterstitialNextTime = false;
  return Time::time() - lastAdTimestamp < kAvoidNextInterstitialWithin;
}

bool QuorrelAdManager::isLockedOn(const engine::SceneObject& holder) { return !liveLocks(holder).empty(); }

bool QuorrelAdManager::isLockedByRv() const {
  for (const AdLock* lock : liveLocks(object()))
    if (lock->isRv) return true;
  return false;
}

bool QuorrelAdManager::isRewardedVideoAvailable() const {
  // Mock mode always reports a video as available, without asking the ad service.
  return useMockAds() || engine::Ads::current().isRewardedAvailable();
}

bool QuorrelAdManager::isOffline() const {
  return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

// ---- tuning ----

void QuorrelAdManager::forceInterstitialLevel(int levelIndex) {
  // The default and the value in use change together. isGameJustStarted reads ABlevel at each
  // call, so the new limit applies at once.
  defaultABLevel = levelIndex;
  ABlevel = static_cast<float>(levelIndex);
}

void QuorrelAdManager::forceInterstitialAdCooldown(int cooldown) {
  defaultABcooldown = cooldown;
  ABcooldown = static_cast<float>(cooldown);
  delayBeforeAllowingFirstInterstitial = static_cast<float>(cooldown);
  // Before set-up there is no component to update, but setUp later copies ABcooldown into it. The
  // reward ad's delay is left as it is.
  if (interstitialAd) interstitialAd->delayBetweenAds = ABcooldown;
}

void QuorrelAdManager::evaluateFeatureFlags() {
  const FeatureFlags* settings = flags();
  if (!settings) return;
  if (rewardAd && settings->delay30AfterRV) rewardAd->delayBetweenAds = kRvLockAfterDelay30;
  // Comes second, so with both flags on the delay is 40 s, not 30 s.
  if (rewardAd && settings->noAdAfterRv) rewardAd->delayBetweenAds = kRvLockAfterNoAdAfterRv;
  // The idle monitor and the level trigger exclude each other: this one needs the flag off,
  // mayAddLevelTrigger needs it on. Both need a delay above 1 s.
  if (settings->adDelayWhenNoTouch > 1.0f && !settings->adDelayWhenNoTouchTriggerAtLevelStartAndEnd)
    startRoutine(monitorNoTouchInterstitials(settings->adDelayWhenNoTouch));
}

engine::Routine QuorrelAdManager::monitorNoTouchInterstitials(float adDelayWhenNoTouch) {
  // The touch component doubles as a marker that a monitor has been started, so a later call ends
  // here instead of running a second loop.
  if (object().getComponent<TouchTimestampMonitor>()) co_return;
  engine::Ref<TouchTimestampMonitor> touches = object().addComponent<TouchTimestampMonitor>();
  while (touches) {
    co_await engine::waitSeconds(kNoTouchCheckPeriod);
    // Tested again after the wait, as the component may have gone meanwhile; the loop condition
    // then ends the routine.
    if (!touches || !isNoTouchInterstitialDue(*touches, adDelayWhenNoTouch)) continue;
    // False leaves the ad locks in force, and the start-of-game test still applies.
    showInterstitialAd(false);
    Log::info("Showing ad due to no touch for at least " + StringUtils::numberText(adDelayWhenNoTouch));
  }
}

bool QuorrelAdManager::isNoTouchInterstitialDue(const TouchTimestampMonitor& touches, float adDelayWhenNoTouch) const {
  const float now = Time::time();
  // Both waits must be exceeded, not just reached: with a limit of 20 s, exactly 20 s without a
  // touch is not enough. A last-ad time of 0 or less, as when no ad has been shown, also blocks
  // it.
  if (now - touches.lastTouchTimestamp <= adDelayWhenNoTouch || now - lastAdTimestamp <= kNoTouchMinSinceLastAd ||
      isLocked() || lastAdTimestamp <= 0.0f)
    return false;
  // Story levels (the love story's among them) count as levels with long transitions.
  const GameManager* manager = GameManager::Instance.get();
  const Level* level = manager ? manager->getLoadedLevel() : nullptr;
  // Without a loaded level nothing is due.
  return level && !level->isWithLongTransitions(false);
}

// Acts on the running instance through the static reference and does nothing when that is absent
// or inactive.
void QuorrelAdManager::registerTriggerAdOnNoTouch(bool ignoreLevelInitialization) {
  QuorrelAdManager* running = Instance.get();
  if (running && running->object().activeInHierarchy())
    running->startRoutine(running->doRegisterTriggerAdOnNoTouch(ignoreLevelInitialization));
}

engine::Routine QuorrelAdManager::doRegisterTriggerAdOnNoTouch(bool ignoreLevelInitialization) {
  // Waits a frame, so the conditions are judged on the state of the next frame, not that of the
  // call.
  co_await engine::nextFrame();
  try {
    if (!mayAddLevelTrigger(ignoreLevelInitialization)) co_return;
    // The manager and level are used without a test because mayAddLevelTrigger has just found
    // both, and the routine doesn't pause in between.
    GameManager::Instance->getLoadedLevel()->object().addComponent<TriggerAdOnNoTouch>();
  } catch (const std::exception& e) {
    Log::exception(std::string("Registering the no-touch level trigger: ") + e.what());
  }
}

bool QuorrelAdManager::mayAddLevelTrigger(bool ignoreLevelInitialization) const {
  const FeatureFlags* settings = flags();
  if (!settings || settings->adDelayWhenNoTouch <= 1.0f || !settings->adDelayWhenNoTouchTriggerAtLevelStartAndEnd)
    return false;
  const GameManager* manager = GameManager::Instance.get();
  const Level* level = manager ? manager->getLoadedLevel() : nullptr;
  // Story levels (the love story's among them) count as levels with long transitions.
  return level && level->levelIndex > kLastLevelWithoutTrigger &&
         !level->isWithLongTransitions(ignoreLevelInitialization) && !isLockedByRv() && !isGameJustStarted();
}

// ---- notifications ----

void QuorrelAdManager::handleAdShown(bool) {
  isAdCurrentlyDisplayed = true;
  AudioManager* audio = AudioManager::Instance.get();
  if (audio && !audio->isMuted()) {
    // Muted just when sound was on, and remembered, so that hiding the ad won't unmute a player
    // who had chosen silence.
    audio->setMuted(true);
    unmuteMusicWhenAdHidden = true;
  }
}

void QuorrelAdManager::handleAdHidden(bool) {
  isAdCurrentlyDisplayed = false;
  if (!unmuteMusicWhenAdHidden) return;
  // Reset before unmuting, so a repeated hidden notification leaves the sound alone.
  unmuteMusicWhenAdHidden = false;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->setMuted(false);
}

void QuorrelAdManager::createTimeScaleRescueCanvas() {
  if (timeScaleRescueCanvasTemplate) engine::instantiate(*timeScaleRescueCanvasTemplate);
}

// ---- mock advertisements and feedback ----

bool QuorrelAdManager::showMockAd(const std::string& title, Listener callback, bool interstitial) {
  if (!uiMockAdTemplate) return false;
  // Tested before the screen is created, because MockAdUI adds a lock of its own on creation.
  // Reward mocks ignore locks.
  if (interstitial && isLocked()) {
    Log::info("Preventing mock ad from showing");
    return false;
  }
  Log::info("Showing mock ad " + title);
  MockAdUI* screen = engine::instantiate(*uiMockAdTemplate);
  // Has to be set before the screen's onStart, which builds the visible text from it.
  screen->title = title;
  startRoutine(doShowMockAd(screen, std::move(callback)));
  return true;
}

engine::Routine QuorrelAdManager::doShowMockAd(engine::Ref<MockAdUI> screen, Listener callback) {
  co_await engine::waitSeconds(kMockAdSeconds);
  // The player may have closed the screen already. The callback runs either way, once the full
  // time has passed.
  if (screen) screen->hideAndDestroy();
  if (callback) callback();
}

void QuorrelAdManager::showNoAdFeedback(engine::Transform* touchedTransform) {
  // Feedback needs a place to appear, so requests without a touched transform show none.
  if (!touchedTransform || !adNotReadyFeedback) return;
  AdNotReadyFeedback* feedback = engine::instantiate(*adNotReadyFeedback, touchedTransform);
  // The feedback is a child of the touched transform, so zero position and identity rotation line
  // it up with that element.
  feedback->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  feedback->transform().setLocalRotation(engine::identityRotation());
}

// ---- wifi monitor ----

engine::Routine QuorrelAdManager::doMonitorWifi() {
  while (true) {
    co_await engine::waitSeconds(kWifiCheckPeriod);
    checkWifi();
  }
}

void QuorrelAdManager::checkWifi() {
  if (!isOffline()) {
    wasInternetReachableLastTick = true;
    return;
  }
  Log::info("Error. Check internet connection!");
  const FeatureFlags* settings = flags();
  GameManager* manager = GameManager::Instance.get();
  // The notice needs two offline checks in a row; the first after an online one just clears the
  // flag below. The level must be at least 5 and above ABlevel: with ABlevel 5, level 5 gets no
  // notice and level 6 does.
  if (!wasInternetReachableLastTick && settings && settings->wifiRequired && manager &&
      manager->levelIndex >= kFirstLevelOfInternetNotice && ABlevel < static_cast<float>(manager->levelIndex))
    manager->showInternetRequiredUI();
  wasInternetReachableLastTick = false;
}

namespace {

const engine::TypeRegistration<QuorrelAdManager, engine::Behaviour> registration("QuorrelAdManager", [](auto& t) {
  // The placement names are bound as fields, so getPlacementName returns whatever was configured
  // for the object.
  t.field("ABlevel", &QuorrelAdManager::ABlevel)
      .field("ABcooldown", &QuorrelAdManager::ABcooldown)
      .field("delayBeforeAllowingFirstInterstitial", &QuorrelAdManager::delayBeforeAllowingFirstInterstitial)
      .field("endLevelPlacementName", &QuorrelAdManager::endLevelPlacementName)
      .field("skipLevelPlacementName", &QuorrelAdManager::skipLevelPlacementName)
      .field("gemMiniGamePlacementName", &QuorrelAdManager::gemMiniGamePlacementName)
      .field("gemStoryPlacementName", &QuorrelAdManager::gemStoryPlacementName)
      .field("specialLevelPlacementName_VIPLevel", &QuorrelAdManager::specialLevelPlacementName_VIPLevel)
      .field("specialLevelPlacementName_VIPProgression", &QuorrelAdManager::specialLevelPlacementName_VIPProgression)
      .field("specialLevelPlacementName_Story", &QuorrelAdManager::specialLevelPlacementName_Story)
      .field("specialLevelPlacementName_CatPack", &QuorrelAdManager::specialLevelPlacementName_CatPack)
      .field("specialLevelPlacementName_DogPack", &QuorrelAdManager::specialLevelPlacementName_DogPack)
      .field("specialLevelPlacementName_GoatPack", &QuorrelAdManager::specialLevelPlacementName_GoatPack)
      .field("specialLevelPlacementName_DinoPack", &QuorrelAdManager::specialLevelPlacementName_DinoPack)
      .field("fallbackPlacementName", &QuorrelAdManager::fallbackPlacementName)
      .field("uiMockAdTemplate", &QuorrelAdManager::uiMockAdTemplate)
      .field("timeScaleRescueCanvasTemplate", &QuorrelAdManager::timeScaleRescueCanvasTemplate)
      .field("adNotReadyFeedback", &QuorrelAdManager::adNotReadyFeedback)
      .operation("showBannerAd", &QuorrelAdManager::showBannerAd)
      .operation("hideAds", &QuorrelAdManager::hideAds)
      .operation("registerTriggerAdOnNoTouch", &QuorrelAdManager::registerTriggerAdOnNoTouch);
});

}  // namespace
}  // namespace vandoly
