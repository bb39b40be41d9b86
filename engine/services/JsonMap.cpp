/*
 * Parses the whole text first, then flattens the top object into string pairs, so a failure leaves
 * no partial map.
 */
#include "engine/services/JsonMap.h"

#include "engine/core/JsonText.h"

namespace engine {

JsonMap JsonMap::parse(std::string_view text) {
  Json json;
  try {
    json = parseJson(text, kMaxNesting);
  } catch (const JsonTextError& e) {
    throw JsonMapError(std::string("Malformed JSON: ") + e.what());
  }
  if (!json.is_object()) throw JsonMapError(std::string("Expected a JSON object, found ") + json.type_name());
  JsonMap map;
  map.entries_.reserve(json.size());
  for (auto& [key, value] : json.items())
    map.entries_.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  return map;
}

const std::string* JsonMap::find(std::string_view key) const {
  // A linear scan, since the pairs stay in document order. The returned pointer refers into this
  // map's own entries.
  for (const Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

}  // namespace engine
