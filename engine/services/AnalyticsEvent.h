#pragma once
// One call recorded by the AnalyticsRecorder, in the order the calls came.
#include <optional>
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

enum class AnalyticsEventKind { Progression, Design, Error, CustomDimension };

struct AnalyticsEvent {
  AnalyticsEventKind kind = AnalyticsEventKind::Design;
  // The progression text, design event id, error message or dimension value.
  std::string text;
  ProgressionStatus status = ProgressionStatus::Start;  // Progression only
  ErrorSeverity severity = ErrorSeverity::Info;         // Error only
  std::optional<float> value;                           // Design only, when given
  int dimension = 0;                                    // CustomDimension only: 1 to 3

  static AnalyticsEvent progression(ProgressionStatus status, std::string text);
  static AnalyticsEvent design(std::string eventId, std::optional<float> value = std::nullopt);
  static AnalyticsEvent error(ErrorSeverity severity, std::string message);
  static AnalyticsEvent customDimension(int slot, std::string value);

  // The line the recorder logs for it, after "Analytics: ".
  std::string describe() const;

  bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace engine
