/*
 * Builds event records through one factory per kind and renders them as text. A factory sets the
 * fields its kind uses and leaves the others at their defaults, so the header's memberwise
 * equality can match a freshly built event with a recorded one.
 */
#include "engine/services/AnalyticsEvent.h"

#include <sstream>

namespace engine {

AnalyticsEvent AnalyticsEvent::progression(ProgressionStatus status, std::string text) {
  AnalyticsEvent e;
  e.kind = AnalyticsEventKind::Progression;
  e.status = status;
  e.text = std::move(text);
  return e;
}

// An absent value differs from 0, both in comparison and in the text: only a given value is
// printed, as in design event "Done" value 2.5.
AnalyticsEvent AnalyticsEvent::design(std::string eventId, std::optional<float> value) {
  AnalyticsEvent e;
  e.kind = AnalyticsEventKind::Design;
  e.text = std::move(eventId);
  e.value = value;
  return e;
}

AnalyticsEvent AnalyticsEvent::error(ErrorSeverity severity, std::string message) {
  AnalyticsEvent e;
  e.kind = AnalyticsEventKind::Error;
  e.severity = severity;
  e.text = std::move(message);
  return e;
}

AnalyticsEvent AnalyticsEvent::customDimension(int slot, std::string value) {
  AnalyticsEvent e;
  e.kind = AnalyticsEventKind::CustomDimension;
  e.dimension = slot;
  e.text = std::move(value);
  return e;
}

std::string AnalyticsEvent::describe() const {
  std::ostringstream line;
  switch (kind) {
    case AnalyticsEventKind::Progression:
      line << "progression event " << progressionStatusName(status) << " \"" << text << "\"";
      break;
    case AnalyticsEventKind::Design:
      line << "design event \"" << text << "\"";
      if (value) line << " value " << *value;
      break;
    case AnalyticsEventKind::Error:
      line << "error event " << errorSeverityName(severity) << " \"" << text << "\"";
      break;
    case AnalyticsEventKind::CustomDimension:
      // The 0 is a literal prefix, so slot 2 reads as 02; this suits single-digit slots only.
      line << "custom dimension 0" << dimension << " = \"" << text << "\"";
      break;
  }
  return line.str();
}

}  // namespace engine
