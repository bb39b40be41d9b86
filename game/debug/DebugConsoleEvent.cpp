/*
 * Splits a console line into words and reads them through a cursor. The is... methods start again
 * from the first word, so alternatives can be tried in turn, and the and... methods go on from
 * where the last match ended. Integers are checked by one shared helper, so a word accepted by
 * andInt() also converts in getInt().
 */
#include "game/debug/DebugConsoleEvent.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vandoly {
namespace {

// The whole word, an optional sign and digits only, within 32 bits.
std::optional<int> wholeInt(const std::string& word) {
  const char* begin = word.data();
  const char* end = begin + word.size();
  if (begin != end && *begin == '+') {
    ++begin;  // from_chars takes only a minus sign
    // Without this check "+-5" would pass, because from_chars would accept the "-5" left after the
    // plus.
    if (begin != end && *begin == '-') return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  std::int32_t value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // "12a" stops before the end and a number beyond 32 bits reports an error; both are refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

DebugConsoleEvent::DebugConsoleEvent(const std::string& line) {
  std::string word;
  for (char c : line) {
    // The cast is needed because isspace is undefined for negative char values other than EOF.
    if (std::isspace(static_cast<unsigned char>(c))) {
      words.push_back(std::move(word));
      // A moved-from string has unspecified content, so it is emptied before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  // Runs even with nothing collected, so `words` is never empty after construction and a trailing
  // space adds an empty last word.
  words.push_back(std::move(word));
}

bool DebugConsoleEvent::isInt() {
  iteratedIndex = 0;
  return andInt();
}

bool DebugConsoleEvent::andInt() {
  if (atEnd() || !wholeInt(words[static_cast<size_t>(iteratedIndex)])) return false;
  ++iteratedIndex;
  return true;
}

int DebugConsoleEvent::popInt() {
  if (iteratedIndex < 1) throw std::invalid_argument("debug command: no integer before the cursor");
  // After "load 12" was matched the cursor is 2; it drops to 1 and word 1 is read.
  --iteratedIndex;
  return getInt(iteratedIndex);
}

int DebugConsoleEvent::getInt(int index) const {
  if (index < 0 || index >= static_cast<int>(words.size())) {
    throw std::invalid_argument("debug command: no word " + std::to_string(index));
  }
  const std::string& word = words[static_cast<size_t>(index)];
  auto value = wholeInt(word);
  if (!value) throw std::invalid_argument("debug command: \"" + word + "\" is not an integer");
  return *value;
}

bool DebugConsoleEvent::isString(const std::string& text) {
  iteratedIndex = 0;
  return andString(text);
}

bool DebugConsoleEvent::andString(const std::string& text) {
  if (atEnd()) return false;
  return words[static_cast<size_t>(iteratedIndex++)] == text;
}

// Compares from word 0 whatever the cursor; an empty list matches and sets the cursor to 0.
bool DebugConsoleEvent::isStrings(const std::vector<std::string>& strings) {
  if (strings.size() > words.size()) return false;
  for (size_t i = 0; i < strings.size(); ++i) {
    if (words[i] != strings[i]) return false;
  }
  iteratedIndex = static_cast<int>(strings.size());
  return true;
}

std::string DebugConsoleEvent::remainingText() {
  std::string text;
  // `iteratedIndex` is public and may be negative, which would turn into a huge index without the
  // max.
  for (size_t i = static_cast<size_t>(std::max(iteratedIndex, 0)); i < words.size(); ++i) {
    text += words[i];
    text += ' ';
  }
  iteratedIndex = 0;
  return text;
}

}  // namespace vandoly
