#pragma once
// One JSON object read into a string-to-string map that keeps the pairs in
// document order (remote configuration is walked in that order).
//
//   engine::JsonMap map = engine::JsonMap::parse(R"({"ikB": "true", "ExcldLvl1A": 12})");
//   for (auto& [key, value] : map) ...         // "ikB" -> "true", "ExcldLvl1A" -> "12"
//   const std::string* v = map.find("ikB");
//
// Values: a string is taken as it is; a number, boolean or null as its JSON
// text ("12", "1.5", "true", "null"); a nested object or array as its compact
// JSON text. A key given twice keeps its first place and its last value.
// Malformed text (a number beyond double range included), values nesting
// deeper than kMaxNesting levels, or JSON that is not one object, throws
// JsonMapError with the reason and its line and column; nothing is half-read.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonMapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonMap {
 public:
  using Entry = std::pair<std::string, std::string>;
  // Levels of arrays and objects, the top object included.
  static constexpr size_t kMaxNesting = 64;

  static JsonMap parse(std::string_view text);

  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Null when the key is absent.
  const std::string* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
