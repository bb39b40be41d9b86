#pragma once
// The social-network SDK. The game reaches it as `Social::current()`; on this
// machine that is the SocialSimulator of the running World (SocialSimulator.h).
//
//   auto& social = engine::Social::current();
//   if (social.isInitialized()) social.activateApp();
//   else social.initialize([&] { onSocialReady(); }, [](bool gameShown) {});
//
// Callbacks arrive on the main thread, in the frame loop, never inside the
// call that asked for them.
#include <functional>

namespace engine {

class Social {
 public:
  virtual ~Social() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static Social& current();

  // `completed` runs once the SDK has finished initialising, whether or not it
  // succeeded (ask isInitialized). `visibilityChanged` runs when the SDK's own
  // screens hide (false) or show again (true) the game.
  virtual void initialize(std::function<void()> completed, std::function<void(bool gameShown)> visibilityChanged) = 0;
  virtual bool isInitialized() const = 0;
  // Reports an app start to the network; ignored (and logged) before initialisation.
  virtual void activateApp() = 0;

  // Off until the game switches them.
  virtual void setAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual bool advertiserTrackingEnabled() const = 0;
  virtual void setAutomaticAppEventsEnabled(bool enabled) = 0;
  virtual bool automaticAppEventsEnabled() const = 0;
};

}  // namespace engine
