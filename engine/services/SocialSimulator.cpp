#include "engine/services/SocialSimulator.h"

#include "engine/core/CallGuard.h"
#include "engine/log/Log.h"

namespace engine {

SocialSimulator::SocialSimulator(World& world) : world_(world) {
  hook_ = world_.addHook(FramePhase::Input, [this] { deliver(); });
}

SocialSimulator::~SocialSimulator() { world_.removeHook(hook_); }

void SocialSimulator::initialize(std::function<void()> completed, std::function<void(bool)> visibilityChanged) {
  ++initializeCalls_;
  Log::info("Social: initialise");
  completed_ = std::move(completed);
  visibilityChanged_ = std::move(visibilityChanged);
  if (pendingAt_) return;  // the pending completion will run the new callbacks
  float delay = initialized_ ? 0.0f : settings.initializeDelaySeconds;
  pendingAt_ = world_.clock().realTime + delay;
}

void SocialSimulator::deliver() {
  // Runs at the start of a frame, so a call made during a frame is answered
  // in a later one.
  if (!pendingAt_) return;
  if (world_.clock().realTime + 1e-6 < *pendingAt_) return;
  pendingAt_.reset();
  if (!initialized_) {
    initialized_ = settings.initializeSucceeds;
    Log::info(initialized_ ? "Social: initialised" : "Social: initialisation failed");
  }
  // The callback may initialise again, which sets new callbacks.
  std::function<void()> completed = std::move(completed_);
  completed_ = nullptr;
  if (completed) guardedCall(nullptr, completed);
}

void SocialSimulator::activateApp() {
  if (!initialized_) {
    Log::warning("Social: activate app before initialisation (ignored)");
    return;
  }
  ++activateAppCalls_;
  Log::info("Social: activate app");
}

void SocialSimulator::setAdvertiserTrackingEnabled(bool enabled) {
  advertiserTracking_ = enabled;
  Log::info(std::string("Social: advertiser tracking ") + (enabled ? "on" : "off"));
}

void SocialSimulator::setAutomaticAppEventsEnabled(bool enabled) {
  automaticAppEvents_ = enabled;
  Log::info(std::string("Social: automatic app events ") + (enabled ? "on" : "off"));
}

void SocialSimulator::showOwnScreen(bool shown) {
  Log::info(std::string("Social: own screen ") + (shown ? "shown" : "closed"));
  if (visibilityChanged_) visibilityChanged_(!shown);
}

}  // namespace engine
