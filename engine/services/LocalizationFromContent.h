#pragma once
// The localisation package on this machine: locales and string tables are
// content files, the selected locale is kept in the preference store.
//
//   content/Localization/Locales.json
//     { "locales": [ { "code": "en", "name": "English", "culture": "en" },
//                    { "code": "fr", "name": "French", "culture": "fr-FR" } ] }
//   content/Localization/UI.json, content/Localization/Levels.json: string tables (StringTable.h)
//
// - "culture" is optional (the code); codes are unique. A missing locale file
//   gives no locales (logged as a warning); a broken one is a content error,
//   logged, and also gives none.
// - Tables load on first use and stay for the World's life. A missing or
//   broken table is logged once and reads as missing: callers get their
//   fallback.
// - The selected locale: the stored one ("engine.selectedLocale") when it is
//   still available, else `settings.startupLocale` when available, else the
//   first. A selection is stored and flushed at once.
// Files are read on first use, so set ContentFiles::setRoot and `settings` before.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/Localization.h"

namespace engine {

class LocalizationFromContent : public Localization, public WorldSystem {
 public:
  struct Settings {
    std::string folder = "Localization";  // resource folder of the locale file and the tables
    std::string startupLocale = "en";     // the first run's locale when available
  };

  static constexpr const char* selectedLocaleKey = "engine.selectedLocale";

  explicit LocalizationFromContent(World&) {}
  static LocalizationFromContent& of(World& world) { return world.system<LocalizationFromContent>(); }

  Settings settings;

  const std::vector<Locale>& availableLocales() override;
  const Locale* selectedLocale() override;
  bool selectLocale(const std::string& code) override;
  const StringTable* table(const std::string& name) override;

 private:
  void loadLocales();
  void chooseStartupLocale();
  std::unique_ptr<StringTable> loadTable(const std::string& name);

  std::optional<std::vector<Locale>> locales_;
  int selected_ = -1;  // index in locales_
  // Every table asked for; null when it could not be loaded.
  std::map<std::string, std::unique_ptr<StringTable>, std::less<>> tables_;
};

}  // namespace engine
