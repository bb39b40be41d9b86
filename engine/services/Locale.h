#pragma once
// One language the game is offered in.
#include <string>

namespace engine {

struct Locale {
  std::string code;         // "en", "fr", "pt-BR": what the locale formatter prints; string tables key texts by it
  std::string name;         // shown to players and testers: "English"
  std::string cultureName;  // the formatting culture, "en", "fr-FR"; the code when content gives none
  bool operator==(const Locale&) const = default;
};

}  // namespace engine
