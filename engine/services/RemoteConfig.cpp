/*
 * Builds a configuration from JSON text and writes it back as JSON. Loading reads the whole file
 * and hands it to parse, which turns a JsonMapError into a RemoteConfigError naming the source.
 */
#include "engine/services/RemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

RemoteConfig RemoteConfig::parse(std::string_view jsonText, const std::string& origin) {
  RemoteConfig config;
  try {
    config.values_ = JsonMap::parse(jsonText);
  } catch (const JsonMapError& e) {
    throw RemoteConfigError(origin + ": not a remote configuration (one JSON object of key to value): " + e.what());
  }
  return config;
}

RemoteConfig RemoteConfig::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RemoteConfigError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

std::string RemoteConfig::value(std::string_view key, const std::string& defaultValue) const {
  const std::string* found = find(key);
  return found ? *found : defaultValue;
}

std::string RemoteConfig::toJsonText() const {
  // Starts as an object, since a default value would dump as null when there are no entries.
  // Values are written as strings: 12 in the source comes back as "12".
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [k, v] : values_) object[k] = v;
  return object.dump();
}

}  // namespace engine
