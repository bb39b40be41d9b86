#pragma once
// A game scene with the stored feature settings, a game manager that loads
// no level, and the advertisement wrapper, with the advertisement service
// scripted through its simulator. The wrapper's adapters arrive 6 s after it
// goes live (setUpAdapters).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/MockAdUI.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

// A component on a new inactive object, set up before the object goes live
// as content would set its fields.
template <typename T, typename SetUp>
T& addLiveAd(const std::string& name, SetUp&& setUp) {
  engine::SceneObject* o = engine::SceneObject::create(name);
  o->setActive(false);
  T* component = o->addComponent<T>();
  setUp(*component);
  o->setActive(true);
  return *component;
}

// A template of the sample content ("Ads/MockAdUI").
template <typename T>
T* sampleTemplate(const std::string& path) {
  T* found = engine::Resources::load<T>(path);
  EXPECT_NE(found, nullptr) << path;
  return found;
}

class AdsTest : public engine::testing::WorldTest {
 protected:
  AdsTest() : previousRoot_(engine::ContentFiles::root()), service(engine::AdsSimulator::of(world)) {
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    engine::Application::reset();
    QuorrelAdManager::defaultABLevel = 0;
    QuorrelAdManager::defaultABcooldown = 20;
    MockAdUI::counter = 0;
    flags = &addLiveAd<FeatureFlags>("FeatureFlags", [](FeatureFlags&) {});
    manager = &addLiveAd<GameManager>("GameManager", [](GameManager& m) { m.loadLevelOnStart = false; });
  }
  ~AdsTest() override {
    engine::Preferences::close();
    engine::ContentFiles::setRoot(previousRoot_);
  }

  // The wrapper, live now; `setUp` sets its fields first.
  template <typename SetUp>
  QuorrelAdManager& makeWrapper(SetUp&& setUp) {
    wrapper = &addLiveAd<QuorrelAdManager>("Ads", setUp);
    return *wrapper;
  }
  QuorrelAdManager& makeWrapper() {
    return makeWrapper([](QuorrelAdManager&) {});
  }
  void setUpAdapters() { stepSeconds(QuorrelAdManager::kSetUpDelay + 0.05f); }

  // Listeners that write what ran, in order, into `calls`.
  QuorrelAdManager::Listener granted() {
    return [this] { calls.push_back("granted"); };
  }
  QuorrelAdManager::Listener closed() {
    return [this] { calls.push_back("closed"); };
  }

  std::filesystem::path previousRoot_;
  engine::AdsSimulator& service;
  FeatureFlags* flags = nullptr;
  GameManager* manager = nullptr;
  QuorrelAdManager* wrapper = nullptr;
  std::vector<std::string> calls;
};

}  // namespace vandoly::testing
