#pragma once
// Helpers of the level-flow tests: one run of the game on a data folder, and
// components set up before they go live.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/PreferenceStore.h"

namespace vandoly::testing {

// A component added to a new inactive object and set up by `setUp` before
// the object goes live, as content would set its fields.
template <typename T, typename SetUp>
T& addLive(const std::string& name, SetUp&& setUp, engine::SceneObject* parent = nullptr) {
  engine::SceneObject* o = engine::SceneObject::create(name, parent ? &parent->transform() : nullptr);
  o->setActive(false);
  T* component = o->addComponent<T>();
  setUp(*component);
  o->setActive(true);
  return *component;
}

template <typename T>
T& addLive(const std::string& name, engine::SceneObject* parent = nullptr) {
  return addLive<T>(
      name, [](T&) {}, parent);
}

// One run of the app: its own World and scene, the preference store opened on
// `dataFolder` (closed, so committed, when the run ends), and the analytics
// service reading `remoteConfig` (a ready configuration) or none at all.
class GameRun {
 public:
  GameRun(const std::filesystem::path& dataFolder, const std::optional<std::string>& remoteConfig)
      : scene(world.createScene("Game")), analytics(engine::AnalyticsRecorder::of(world)) {
    engine::Preferences::open(dataFolder);
    analytics.settings.remoteConfigDelaySeconds = remoteConfig ? 0.0f : -1.0f;
    if (remoteConfig) {
      std::filesystem::path file = dataFolder / "remote.json";
      std::ofstream(file) << *remoteConfig;
      analytics.settings.remoteConfigFile = file;
    }
    analytics.initialize();
  }
  ~GameRun() { engine::Preferences::close(); }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  engine::World world;
  engine::Scene& scene;
  engine::AnalyticsRecorder& analytics;
};

}  // namespace vandoly::testing
