#pragma once
// The social-network SDK on this machine: it records and logs what it is
// asked ("Social: " + the call) and answers from its settings.
//
//   auto& social = engine::SocialSimulator::of(world);
//   social.settings.initializeSucceeds = false;       // the loader logs the failure
//   social.settings.initializeDelaySeconds = 1.0f;    // the callback comes a second later
//   social.showOwnScreen(true);                        // the SDK hides the game: visibilityChanged(false)
//
// Initialisation completes `initializeDelaySeconds` of real time after the
// call, in the first frame (Input phase) at or after that time; with 0, in the
// next frame. A second initialise while one is pending replaces the pending
// callbacks; after completion it completes again at once on the next frame.
#include <functional>
#include <optional>

#include "engine/runtime/World.h"
#include "engine/services/Social.h"

namespace engine {

class SocialSimulator : public Social, public WorldSystem {
 public:
  struct Settings {
    bool initializeSucceeds = true;
    float initializeDelaySeconds = 0.0f;
  };

  explicit SocialSimulator(World& world);
  ~SocialSimulator() override;
  static SocialSimulator& of(World& world) { return world.system<SocialSimulator>(); }

  Settings settings;

  // Social
  void initialize(std::function<void()> completed, std::function<void(bool gameShown)> visibilityChanged) override;
  bool isInitialized() const override { return initialized_; }
  void activateApp() override;
  void setAdvertiserTrackingEnabled(bool enabled) override;
  bool advertiserTrackingEnabled() const override { return advertiserTracking_; }
  void setAutomaticAppEventsEnabled(bool enabled) override;
  bool automaticAppEventsEnabled() const override { return automaticAppEvents_; }

  // Scripting: the SDK opens (true) or closes (false) a screen of its own over
  // the game; the visibility callback hears the game hidden or shown at once.
  void showOwnScreen(bool shown);

  // Bookkeeping.
  int initializeCalls() const { return initializeCalls_; }
  int activateAppCalls() const { return activateAppCalls_; }
  bool initializePending() const { return pendingAt_.has_value(); }

 private:
  void deliver();

  World& world_;
  int hook_ = 0;
  bool initialized_ = false;
  bool advertiserTracking_ = false;
  bool automaticAppEvents_ = false;
  int initializeCalls_ = 0;
  int activateAppCalls_ = 0;
  std::optional<double> pendingAt_;  // real time the pending initialisation completes
  std::function<void()> completed_;
  std::function<void(bool)> visibilityChanged_;
};

}  // namespace engine
