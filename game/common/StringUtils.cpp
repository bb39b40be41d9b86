/*
 * Turns identifiers and floats into readable text, and upper-cases or counts UTF-8 by inspecting
 * its bytes directly, without a decoding step.
 */
#include "game/common/StringUtils.h"

#include <charconv>
#include <cctype>

namespace vandoly::StringUtils {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

std::string NicifyVariableName(std::string_view input) {
  size_t start = 0;
  if (input.size() > 1 && input.substr(0, 2) == "m_") start = 2;
  else if (input.size() > 1 && input[0] == 'k' && isUpper(input[1])) start = 1;
  std::string name(input);
  // This touches index 0 of the whole name, before the prefix is skipped, so "m_speedLimit" ends
  // as "speed Limit".
  if (!name.empty() && isLower(name[0])) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  std::string out;
  for (size_t i = start; i < name.size(); ++i) {
    char c = name[i];
    if (c == '_') {
      out += ' ';
    } else {
      // Each capital gets its own space, so "playerID" becomes "Player I D". The space put before
      // a leading capital is cut off after the loop.
      if (isUpper(c)) out += ' ';
      out += c;
    }
  }
  size_t first = out.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : out.substr(first);
}

std::string numberText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void toUpperCase(std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      // toupper needs a value that fits unsigned char, hence the cast above; bytes from 0x80 up
      // never reach it.
      s[i] = static_cast<char>(std::toupper(c));
      continue;
    }
    // U+00E0..U+00FE (but U+00F7, the division sign) is C3 A0..BE; its
    // capital is 0x20 lower.
    if (c == 0xC3 && i + 1 < s.size()) {
      const auto next = static_cast<unsigned char>(s[i + 1]);
      // For é, C3 A9 becomes C3 89. The byte length never changes, which is what allows editing in
      // place.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) s[i + 1] = static_cast<char>(next - 0x20);
      // Steps over the second byte, which has been dealt with here.
      ++i;
    }
  }
}

int characterCount(std::string_view s) {
  int count = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // continuation bytes are no characters
  return count;
}

}  // namespace vandoly::StringUtils
