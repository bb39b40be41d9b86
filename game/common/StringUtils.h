#pragma once
#include <string>
#include <string_view>

namespace vandoly::StringUtils {

// A field name as a display label: "levelIndex" -> "Level Index",
// "kMaxCount" -> "Max Count", "m_speed" -> "speed" (only the first character
// of the whole name is capitalised, and "m_" skips it).
std::string NicifyVariableName(std::string_view input);

// ASCII letters upper-cased in place; other bytes (UTF-8 included) stay.
void toUpperCase(std::string& s);

}  // namespace vandoly::StringUtils
