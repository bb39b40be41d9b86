#include "engine/services/RemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

RemoteConfig RemoteConfig::parse(std::string_view jsonText, const std::string& origin) {
  Json document;
  try {
    document = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    throw RemoteConfigError(origin + ": not valid JSON (" + e.what() + ")");
  }
  if (!document.is_object())
    throw RemoteConfigError(origin + ": the remote configuration must be one JSON object of key to value, not " +
                            std::string(document.type_name()));

  RemoteConfig config;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      config.pairs_.emplace_back(key, value.get<std::string>());
    } else if (value.is_number() || value.is_boolean()) {
      config.pairs_.emplace_back(key, value.dump());
    } else {
      Log::warning(origin + ": remote configuration key \"" + key + "\" holds a value of type " +
                   value.type_name() + "; only text, numbers and booleans are kept. Skipped.");
    }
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

const std::string* RemoteConfig::find(std::string_view key) const {
  for (const auto& [k, v] : pairs_)
    if (k == key) return &v;
  return nullptr;
}

std::string RemoteConfig::value(std::string_view key, const std::string& defaultValue) const {
  const std::string* found = find(key);
  return found ? *found : defaultValue;
}

std::string RemoteConfig::toJsonText() const {
  Json object = Json::object();
  for (const auto& [k, v] : pairs_) object[k] = v;
  return object.dump();
}

}  // namespace engine
