#pragma once
#include <string>
#include <string_view>

namespace vandoly::StringUtils {

// A field name as a display label: "levelIndex" -> "Level Index",
// "kMaxCount" -> "Max Count", "m_speed" -> "speed" (only the first character
// of the whole name is capitalised, and "m_" skips it).
std::string NicifyVariableName(std::string_view input);

// A number as log lines show it: the shortest text that reads back as the
// same float ("20", "2.5", "-1").
std::string numberText(float value);

// Upper-cases UTF-8 text in place: ASCII letters and the accented Latin-1
// letters (é → É, ç → Ç); other characters stay as they are.
void toUpperCase(std::string& s);

// The number of characters of UTF-8 text (é counts once, not twice).
int characterCount(std::string_view s);

}  // namespace vandoly::StringUtils
