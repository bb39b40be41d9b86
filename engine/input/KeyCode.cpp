#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine {

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  for (auto& [keyName, key] : EnumNames<KeyCode>::names)
    if (sameIgnoringCase(keyName, name)) return key;
  return std::nullopt;
}

const char* keyName(KeyCode key) { return enumName(key); }

}  // namespace engine
