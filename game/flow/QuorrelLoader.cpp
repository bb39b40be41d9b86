/*
 * Brings up analytics and the social service, chooses the game variant from remote configuration
 * and then loads the game scene. Two strands start together in `onStart`: the analytics routine,
 * which leads to the scene change, and the social initialisation, which finishes through a
 * callback. Neither waits for the other, so the game can start before the social service has
 * answered.
 */
#include "game/flow/QuorrelLoader.h"

#include <exception>

#include "engine/content/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Social.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Log;

void QuorrelLoader::onStart() {
  // The social callback and its delayed call can arrive after the scene change, so this object has
  // to outlive the loader scene.
  object().keepAcrossSceneLoads();
  startRoutine(doInitialize());
  engine::Social& social = engine::Social::current();
  if (social.isInitialized()) {
    social.activateApp();
  } else {
    engine::Ref<QuorrelLoader> self = this;
    social.initialize(
        [self] {
          // The callback may come late, so the reference is tested before use in case the object
          // is gone.
          if (self) self->SocialInitCallback();
        },
        [](bool) {});
  }
}

engine::Routine QuorrelLoader::doInitialize() {
  engine::Analytics& analytics = engine::Analytics::current();
  analytics.initialize();
  int count = 0;
  do {
    // The wait comes before the first readiness test, so even a configuration that is ready at
    // once costs one poll interval.
    co_await engine::waitSeconds(kPollSeconds);
    ++count;
  } while (!analytics.isRemoteConfigReady() && count < kMaxPolls);
  try {
    const std::string fake = analytics.remoteConfigValue("Fake", "unknown");
    // "false" gives true and "true" gives false. Any other text, including the fallback "unknown"
    // after a poll that ran out, follows `shouldBeRealGame()`, which returns true.
    const bool realGame = fake == "false" || (shouldBeRealGame() && fake != "true");
    // This is set before `StartGame` is scheduled, so the choice is already made when the scene
    // loads.
    GameManager::realGame = realGame;
    startRoutine(doMarkRealGame(realGame));
  } catch (const std::exception& e) {
    Log::error(std::string("QuorrelLoader: reading the remote value \"Fake\" failed: ") + e.what());
  }
  co_await engine::nextFrame();
  // The call is made by name, and the string matches an operation registered at the end of this
  // file; renaming the method means changing both.
  invoke("StartGame", 0.1f);
}

engine::Routine QuorrelLoader::doMarkRealGame(bool realGame) {
  co_await engine::nextFrame();
  engine::Analytics::current().setCustomDimension01(realGame ? "A" : "B");
}

void QuorrelLoader::SocialInitCallback() {
  engine::Social& social = engine::Social::current();
  if (social.isInitialized()) social.activateApp();
  else Log::info("Failed to Initialize the Social SDK");
  // These settings and the delayed call below run whether or not the initialisation succeeded.
  social.setAdvertiserTrackingEnabled(true);
  social.setAutomaticAppEventsEnabled(true);
  invoke("RegisterAppForNetworkAttribution", 1.0f);
}

void QuorrelLoader::StartGame() { engine::SceneLoader::loadScene("Game"); }

engine::Routine QuorrelLoader::LoadYourAsyncScene() {
  // Held off while loading, so that a reported progress of 1 does not finish the bar before the
  // second phase below.
  if (loadingBar) loadingBar->finishWhenProgressReachedOne = false;
  auto load = engine::SceneLoader::loadSceneAdditiveAsync("Game");
  bool initializing = false;
  while (!load->isDone()) {
    if (loadingBar) loadingBar->setProgress(load->progress());
    // The flag limits this to the first pass of the loop; without it a new delayed call would be
    // queued every frame.
    if (!initializing) {
      initializing = true;
      invoke("InitializeQuorrel", 0.1f);
    }
    co_await engine::nextFrame();
  }
  if (!loadingBar) co_return;
  // With the load done, the bar is restarted from 0 and switched to advance by elapsed time, and
  // finishing is allowed again.
  loadingBar->minProgress = 0.5f;
  loadingBar->maxProgress = 1.0f;
  loadingBar->setProgress(0.0f);
  loadingBar->finishWhenProgressReachedOne = true;
  loadingBar->updateProgressBasedOnElapsedTime = true;
}

namespace {

const engine::TypeRegistration<QuorrelLoader, engine::Behaviour> registration("QuorrelLoader", [](auto& t) {
  t.field("loadingBar", &QuorrelLoader::loadingBar)
      .operation("StartGame", &QuorrelLoader::StartGame)
      .operation("InitializeQuorrel", &QuorrelLoader::InitializeQuorrel)
      .operation("RegisterAppForNetworkAttribution", &QuorrelLoader::RegisterAppForNetworkAttribution)
      .operation("SocialInitCallback", &QuorrelLoader::SocialInitCallback);
});

}  // namespace
}  // namespace vandoly
