#pragma once
// One run of the app from the sample content's loader scene, headless.
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"

namespace vandoly::testing {

// One run of the app from the loader scene of the sample content, on a data
// folder; the remote configuration is `remoteConfig`, ready `readyAfter`
// seconds after the loader starts the analytics service (negative: never).
class AppRun {
 public:
  AppRun(const std::filesystem::path& data, const std::string& remoteConfig, float readyAfter)
      : analytics(engine::AnalyticsRecorder::of(world)) {
    GameManager::realGame = true;
    engine::Preferences::open(data);
    analytics.settings.remoteConfigFile = data / "remote.json";
    std::ofstream(data / "remote.json") << remoteConfig;
    analytics.settings.remoteConfigDelaySeconds = readyAfter;
    world.createScene("Boot");
    engine::SceneLoader::loadScene("Loader");
  }
  ~AppRun() {
    engine::Preferences::close();
    GameManager::realGame = true;
  }
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  // Game time at which "Game" came in, or none within `seconds`.
  std::optional<float> timeUntilGame(float seconds = 8.0f) {
    while (engine::Time::time() < seconds) {
      world.step();
      if (GameManager::Instance) return engine::Time::time();
    }
    return std::nullopt;
  }

  // Frames until the first level waits on its start screen, uncovered.
  GameManager& untilStartScreen() {
    for (int frame = 0; frame < 1200; ++frame) {
      world.step();
      GameManager* manager = GameManager::Instance.get();
      if (manager && manager->level && manager->ui && !manager->isLevelChangeRunning() &&
          !TransformUtils::findInScene<UITransition>(1))
        return *manager;
    }
    throw std::runtime_error("the start screen never came");
  }

  engine::World world;
  engine::AnalyticsRecorder& analytics;
};

}  // namespace vandoly::testing
