#pragma once
// The remote configuration as the analytics service delivers it: text values
// by key, kept in the order the source gave them.
//
// Source form: one JSON object of key to value, read by JsonMap.
//   { "Fake": "false", "EasierGA": "5", "ikB": "true", "ExcldLvl01A": 12 }
// Strings are kept as they are; any other value becomes its JSON text
// (12 -> "12", true -> "true"), as the service sends every value as text.
// Anything that is not one JSON object is malformed: `parse` and `load` throw
// RemoteConfigError naming the source.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/services/JsonMap.h"

namespace engine {

class RemoteConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RemoteConfig {
 public:
  RemoteConfig() = default;

  // `origin` names the source in messages (normally the file).
  static RemoteConfig parse(std::string_view jsonText, const std::string& origin);
  // Throws RemoteConfigError when the file cannot be read or is malformed.
  static RemoteConfig load(const std::filesystem::path& file);

  // Null when the key is absent.
  const std::string* find(std::string_view key) const { return values_.find(key); }
  std::string value(std::string_view key, const std::string& defaultValue) const;

  // The whole content as one JSON object text, in source order; "{}" when empty.
  std::string toJsonText() const;

  const JsonMap& values() const { return values_; }
  bool empty() const { return values_.empty(); }

 private:
  JsonMap values_;
};

}  // namespace engine
