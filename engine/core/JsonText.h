#pragma once
// Reading JSON text so that every complaint of the JSON library (a syntax
// error, a number beyond the range of double such as 1e309, nesting past a
// limit) comes out as one JsonTextError with the line and column. Readers
// turn it into their own documented error.
//
// Parsing and destroying a document never recurse, so any depth is safe to
// read; what walks a document recursively afterwards (dump, copy) must be
// bounded by the reader: give `maxNesting`, or check the depth you walk.
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The engine's JSON value: objects keep their keys in document order.
using Json = nlohmann::ordered_json;

class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(int line, int column, const std::string& detail);

  int line;    // 1-based, of the offending character
  int column;  // 1-based
  std::string detail;  // what is wrong, without the position
};

inline constexpr size_t kAnyNesting = std::numeric_limits<size_t>::max();

// Arrays and objects may nest `maxNesting` levels (the top one counts).
Json parseJson(std::string_view text, size_t maxNesting = kAnyNesting);

// The value of an integer that fits in 64 signed bits; none for anything
// else (a fraction, a larger unsigned number, a non-number).
std::optional<long long> jsonInteger(const Json& value);

// A short rendering of a value for messages: at most a few levels and about
// 80 characters, the rest elided as "...". Safe on any depth.
std::string describeJson(const Json& value);

}  // namespace engine
