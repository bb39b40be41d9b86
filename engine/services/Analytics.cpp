/*
 * Spells progression statuses and error severities for log lines and resolves the service to the
 * running World's recorder.
 */
#include "engine/services/Analytics.h"


#include "engine/services/AnalyticsRecorder.h"

namespace engine {

const char* progressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the named enumerators. With no default case, a compiler can
  // warn when a new status lacks its name.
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
  return AnalyticsRecorder::of(World::running("Analytics"));
}

}  // namespace engine
