/*
 * Builds the one-line message of a content error, leaving out the parts of the place that are
 * empty.
 */
#include "engine/content/ContentError.h"

namespace engine {

// The base class is initialised first, so the message is formatted before place is moved from.
ContentError::ContentError(ContentErrorPlace place, const std::string& detail)
    : std::runtime_error(format(place, detail)), place_(std::move(place)), detail_(detail) {}

std::string ContentError::format(const ContentErrorPlace& place, const std::string& detail) {
  std::string out = place.file.empty() ? "content" : place.file;
  if (place.line > 0) out += ", line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
  if (!place.objectPath.empty()) out += ", object \"" + place.objectPath + "\"";
  if (!place.field.empty()) out += ", field \"" + place.field + "\"";
  return out + ": " + detail;
}

}  // namespace engine
