/*
 * Records analytics calls as events, logs them, and serves a configuration loaded once at
 * initialisation. Recording does not depend on initialisation or on the configuration. Reads of
 * the configuration and of the A/B test ids pass through one readiness test, which compares the
 * World's real time with the moment fixed by the load.
 */
#include "engine/services/AnalyticsRecorder.h"

#include <system_error>

#include "engine/content/ContentFiles.h"
#include "engine/log/Log.h"

namespace engine {

AnalyticsRecorder::AnalyticsRecorder(World& world) : world_(world) {}

void AnalyticsRecorder::initialize() {
  if (initialized_) {
    Log::info("Analytics: initialise again (ignored)");
    return;
  }
  // Set before the load, so a load that fails is not tried again by a second call.
  initialized_ = true;
  Log::info("Analytics: initialise");
  loadRemoteConfig();
}

std::filesystem::path AnalyticsRecorder::remoteConfigFile() const {
  return settings.remoteConfigFile.empty() ? ContentFiles::root() / "remote-config.json" : settings.remoteConfigFile;
}

void AnalyticsRecorder::loadRemoteConfig() {
  const std::filesystem::path file = remoteConfigFile();
  std::error_code ec;
  // With an error code, exists returns false instead of throwing when the path can't be examined,
  // so that case is treated as a missing file.
  if (!std::filesystem::exists(file, ec)) {
    Log::warning("Analytics: no remote configuration file " + file.string() + "; the configuration is empty");
  } else {
    try {
      config_ = RemoteConfig::load(file);
    } catch (const RemoteConfigError& e) {
      Log::error(std::string("Analytics: remote configuration not loaded: ") + e.what() +
                 ". It stays not ready.");
      // Leaves before readyAt_ is set, which is what keeps a malformed configuration from becoming
      // ready; a missing file goes on and becomes ready while empty.
      return;
    }
  }
  // Initialised at real time 3 with a delay of 2, the configuration is ready at 5. A negative
  // delay leaves readyAt_ empty.
  if (settings.remoteConfigDelaySeconds >= 0.0f)
    readyAt_ = world_.clock().realTime + settings.remoteConfigDelaySeconds;
}

bool AnalyticsRecorder::isRemoteConfigReady() const {
  // Within a microsecond counts: frame times summed in doubles drift a little.
  return readyAt_ && world_.clock().realTime + 1e-6 >= *readyAt_;
}

std::string AnalyticsRecorder::remoteConfigValue(const std::string& key, const std::string& defaultValue) const {
  // The loaded content stays hidden until ready, so callers see the same defaults during the delay
  // as with no configuration.
  if (!isRemoteConfigReady()) return defaultValue;
  return config_.value(key, defaultValue);
}

std::string AnalyticsRecorder::remoteConfigContentAsJson() const {
  if (!isRemoteConfigReady()) return "{}";
  return config_.toJsonText();
}

void AnalyticsRecorder::setCustomDimension(int slot, const std::string& value) {
  if (slot < 1 || slot > 3) {
    Log::error("Analytics: custom dimension " + std::to_string(slot) + " does not exist (1 to 3); \"" + value +
               "\" ignored");
    return;
  }
  // Slots count from 1 and the array from 0; the range check above keeps the index within 0 to 2.
  dimensions_[slot - 1] = value;
  record(AnalyticsEvent::customDimension(slot, value));
}

const std::string& AnalyticsRecorder::customDimension(int slot) const {
  // Returned by reference for a slot out of range, so it has to outlive the call.
  static const std::string none;
  return slot >= 1 && slot <= 3 ? dimensions_[slot - 1] : none;
}

void AnalyticsRecorder::addProgressionEvent(ProgressionStatus status, const std::string& progression) {
  record(AnalyticsEvent::progression(status, progression));
}

void AnalyticsRecorder::addDesignEvent(const std::string& eventId) { record(AnalyticsEvent::design(eventId)); }

void AnalyticsRecorder::addDesignEvent(const std::string& eventId, float value) {
  record(AnalyticsEvent::design(eventId, value));
}

void AnalyticsRecorder::addErrorEvent(ErrorSeverity severity, const std::string& message) {
  record(AnalyticsEvent::error(severity, message));
}

std::string AnalyticsRecorder::abTestingId() const {
  return isRemoteConfigReady() ? settings.abTestingId : std::string();
}

std::string AnalyticsRecorder::abTestingVariantId() const {
  return isRemoteConfigReady() ? settings.abTestingVariantId : std::string();
}

void AnalyticsRecorder::record(AnalyticsEvent event) {
  // Described before the move below, which may leave the event's text empty.
  Log::info("Analytics: " + event.describe());
  events_.push_back(std::move(event));
}

}  // namespace engine
