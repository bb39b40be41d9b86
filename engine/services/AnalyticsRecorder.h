#pragma once
// The analytics service on this machine: every event and dimension is
// recorded in call order (tests read them back) and logged as
// "Analytics: " + what was asked. The remote configuration is read from a JSON
// file (RemoteConfig.h) when the service is initialised.
//
//   auto& analytics = engine::AnalyticsRecorder::of(world);
//   analytics.settings.remoteConfigFile = "tests/data/remote.json";
//   analytics.settings.remoteConfigDelaySeconds = 2.0f;   // the loader has to poll
//   ...
//   EXPECT_EQ(analytics.events().back(), engine::AnalyticsEvent::design("PackDoneCats3"));
//
// Readiness: the configuration becomes ready `remoteConfigDelaySeconds` of
// real time (the World's unscaled clock) after `initialize`, immediately when
// the delay is 0; a negative delay keeps it from ever being ready (no network).
// - A missing file gives a ready, empty configuration (logged as a warning).
// - A malformed file leaves the configuration never ready (logged as an error).
// Settings are read at `initialize`; change them before.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/RemoteConfig.h"

namespace engine {

class AnalyticsRecorder : public Analytics, public WorldSystem {
 public:
  struct Settings {
    // The app's `--remote-config FILE`; relative paths are from the working
    // folder. Empty: remote-config.json in the content folder
    // (ContentFiles::root(), so content/remote-config.json by default).
    std::filesystem::path remoteConfigFile;
    // Seconds of real time from initialise to ready; negative: never ready.
    float remoteConfigDelaySeconds = 0.0f;
    // What the service answers once the configuration is ready.
    std::string abTestingId;
    std::string abTestingVariantId;
  };

  explicit AnalyticsRecorder(World& world);
  static AnalyticsRecorder& of(World& world) { return world.system<AnalyticsRecorder>(); }

  Settings settings;

  // Analytics
  void initialize() override;
  bool isInitialized() const override { return initialized_; }
  bool isRemoteConfigReady() const override;
  std::string remoteConfigValue(const std::string& key, const std::string& defaultValue) const override;
  std::string remoteConfigContentAsJson() const override;
  void setCustomDimension(int slot, const std::string& value) override;
  void addProgressionEvent(ProgressionStatus status, const std::string& progression) override;
  void addDesignEvent(const std::string& eventId) override;
  void addDesignEvent(const std::string& eventId, float value) override;
  void addErrorEvent(ErrorSeverity severity, const std::string& message) override;
  std::string abTestingId() const override;
  std::string abTestingVariantId() const override;

  // Bookkeeping for tests and tools.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // The last value set for dimension `slot` (1 to 3); empty when never set.
  const std::string& customDimension(int slot) const;
  // The configuration as loaded, whether or not it is ready yet.
  const RemoteConfig& remoteConfig() const { return config_; }
  // The file `initialize` reads.
  std::filesystem::path remoteConfigFile() const;

 private:
  void record(AnalyticsEvent event);
  void loadRemoteConfig();

  World& world_;
  bool initialized_ = false;
  // Real time at which the configuration becomes ready; none = never.
  std::optional<double> readyAt_;
  RemoteConfig config_;
  std::vector<AnalyticsEvent> events_;
  std::string dimensions_[3];
};

}  // namespace engine
