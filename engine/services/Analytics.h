#pragma once
// The analytics service with its remote configuration and A/B tests. The game
// reaches it as `Analytics::current()`; on this machine that is the
// AnalyticsRecorder of the running World, which records and logs every call
// and reads the remote configuration from a JSON file (AnalyticsRecorder.h).
//
//   auto& analytics = engine::Analytics::current();
//   analytics.initialize();
//   if (analytics.isRemoteConfigReady()) fake = analytics.remoteConfigValue("Fake", "unknown");
//   analytics.addProgressionEvent(engine::ProgressionStatus::Start, "12");
//   analytics.addDesignEvent("PackDoneCats3");
//   analytics.addErrorEvent(engine::ErrorSeverity::Warning, "Level Skipped 12");
//   analytics.setCustomDimension01("A");
//
// All calls belong on the main thread.
#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

const char* progressionStatusName(ProgressionStatus status);
const char* errorSeverityName(ErrorSeverity severity);

class Analytics {
 public:
  virtual ~Analytics() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static Analytics& current();

  // Starts the service and the fetch of the remote configuration. A second
  // call does nothing.
  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  // Remote configuration. Until it is ready every value reads as its default
  // and the content as "{}".
  virtual bool isRemoteConfigReady() const = 0;
  virtual std::string remoteConfigValue(const std::string& key, const std::string& defaultValue) const = 0;
  // The whole content as one JSON object text of key to text value, in order.
  virtual std::string remoteConfigContentAsJson() const = 0;

  // Custom dimensions 01 to 03 (`slot` 1 to 3); another slot is logged and ignored.
  virtual void setCustomDimension(int slot, const std::string& value) = 0;
  void setCustomDimension01(const std::string& value) { setCustomDimension(1, value); }
  void setCustomDimension02(const std::string& value) { setCustomDimension(2, value); }
  void setCustomDimension03(const std::string& value) { setCustomDimension(3, value); }

  virtual void addProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
  virtual void addDesignEvent(const std::string& eventId) = 0;
  virtual void addDesignEvent(const std::string& eventId, float value) = 0;
  virtual void addErrorEvent(ErrorSeverity severity, const std::string& message) = 0;

  // The A/B test the player is in and its variant; empty while the remote
  // configuration is not ready or when the player is in no test.
  virtual std::string abTestingId() const = 0;
  virtual std::string abTestingVariantId() const = 0;
};

}  // namespace engine
