#include "engine/services/Analytics.h"

#include <stdexcept>

#include "engine/services/AnalyticsRecorder.h"

namespace engine {

const char* progressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "?";
}

const char* errorSeverityName(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug: return "Debug";
    case ErrorSeverity::Info: return "Info";
    case ErrorSeverity::Warning: return "Warning";
    case ErrorSeverity::Error: return "Error";
    case ErrorSeverity::Critical: return "Critical";
  }
  return "?";
}

Analytics& Analytics::current() {
  World* world = World::current();
  if (!world) throw std::logic_error("Analytics: no World is running");
  return AnalyticsRecorder::of(*world);
}

}  // namespace engine
