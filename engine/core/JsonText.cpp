/*
 * Parses JSON text into a document and turns a parse failure into a JsonTextError with a line and
 * column. parseJson hands the text to LimitedBuilder, which builds the tree from the library's
 * parse events and, on failure, only records what went wrong. Its fail method then goes back to
 * the text to work out the position and throws. In the other direction, describeJson renders a
 * value for messages, bounded both in depth and in length.
 */
#include "engine/core/JsonText.h"

#include <cstdint>
#include <utility>

namespace engine {
namespace {

std::pair<int, int> lineAndColumn(std::string_view text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The library's message without its "[json.exception.x.n] " tag and, for
// syntax errors, without its own "parse error at line L, column C: ".
std::string withoutPrefix(std::string what) {
  if (what.starts_with("[json.exception.")) {
    if (size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
  }
  if (what.starts_with("parse error")) {
    size_t column = what.find("column ");
    size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

// Where the first array or object opens past `maxNesting` levels.
size_t tooDeepAt(std::string_view text, size_t maxNesting) {
  // Runs only after the builder has passed the limit, so the text up to that point is well formed
  // and this unsigned count cannot drop below zero.
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the escaped character keeps \" from ending the string, which would make brackets
      // inside it count.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxNesting) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// The library's own document builder (from its detail namespace; the
// version is Debian's), stopping at the first error or past the nesting
// limit instead of throwing the library's exception types.
class LimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  // The false turns off the base's own throwing. Its methods are not virtual; sax_parse is a
  // template on the handler type, which is why the ones redefined here get called.
  LimitedBuilder(Json& result, size_t maxNesting) : Base(result, false), maxNesting_(maxNesting) {}

  bool start_object(size_t length) { return deeper() && Base::start_object(length); }
  bool start_array(size_t length) { return deeper() && Base::start_array(length); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  template <typename Exception>
  bool parse_error(size_t position, const std::string&, const Exception& e) {
    // The library reports the position just after the offending character.
    errorAt_ = position > 0 ? position - 1 : 0;
    detail_ = withoutPrefix(e.what());
    return false;
  }

  // A stop for depth does not pass through parse_error, so errorAt_ says nothing about it and the
  // place has to be found by scanning the text.
  [[noreturn]] void fail(std::string_view text) const {
    size_t at = errorAt_;
    std::string detail = detail_;
    if (tooDeep_) {
      at = tooDeepAt(text, maxNesting_);
      detail = "arrays and objects nest deeper than " + std::to_string(maxNesting_) + " levels";
    }
    auto [line, column] = lineAndColumn(text, at);
    throw JsonTextError(line, column, detail);
  }

 private:
  // With a limit of 2, "[[[" passes twice and fails at the third bracket, before the base adds
  // that container.
  bool deeper() {
    if (++depth_ <= maxNesting_) return true;
    tooDeep_ = true;
    return false;
  }

  size_t maxNesting_;
  size_t depth_ = 0;
  bool tooDeep_ = false;
  size_t errorAt_ = 0;
  std::string detail_ = "malformed JSON";
};

constexpr size_t kDescriptionLength = 80;
constexpr int kDescriptionDepth = 3;

void describe(const Json& value, int depth, std::string& out) {
  if (out.size() > kDescriptionLength) return;
  if (!value.is_structured()) {
    out += value.dump();
    return;
  }
  const bool array = value.is_array();
  if (value.empty()) {
    out += array ? "[]" : "{}";
    return;
  }
  // Four nested arrays around a 1 come out as [[[[...]]]]: three levels are opened and the fourth
  // is elided.
  if (depth >= kDescriptionDepth) {
    out += array ? "[...]" : "{...}";
    return;
  }
  out += array ? '[' : '{';
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",";
    first = false;
    if (out.size() > kDescriptionLength) break;
    // Dumping the key as a JSON string gives it quotes and escapes.
    if (!array) out += Json(it.key()).dump() + ":";
    describe(*it, depth + 1, out);
  }
  out += array ? ']' : '}';
}

}  // namespace

JsonTextError::JsonTextError(int line, int column, const std::string& detail)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail),
      line(line),
      column(column),
      detail(detail) {}

Json parseJson(std::string_view text, size_t maxNesting) {
  Json result;
  LimitedBuilder builder(result, maxNesting);
  if (!Json::sax_parse(text, &builder)) builder.fail(text);
  return result;
}

std::optional<long long> jsonInteger(const Json& value) {
  // Tested first because is_number_integer is also true for unsigned values, and
  // 9223372036854775808 would wrap to a negative number there instead of giving none.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return std::in_range<long long>(n) ? std::optional<long long>(static_cast<long long>(n)) : std::nullopt;
  }
  if (value.is_number_integer()) return value.get<long long>();
  return std::nullopt;
}

std::string describeJson(const Json& value) {
  std::string out;
  describe(value, 0, out);
  // describe checks the length only between pieces, so one long string can overshoot; the cut here
  // leaves at most 83 bytes, dots included.
  if (out.size() > kDescriptionLength) {
    out.resize(kDescriptionLength);
    out += "...";
  }
  return out;
}

}  // namespace engine
