#pragma once
// The localisation package: string tables by name, the available locales and
// the selected one. The game reaches it as `Localization::current()`; on this
// machine that is the LocalizationFromContent of the running World, which
// reads tables and locales from content and stores the selected locale
// (LocalizationFromContent.h). Texts bound to a table entry follow the
// selected locale through LocalizedStringBinder.
//
//   auto& localization = engine::Localization::current();
//   std::string play = localization.text({"UI", 12}, "Play");     // fallback when missing
//   if (localization.selectedCultureName() == "en") ...
//   localization.selectLocale("fr");                                // bound texts refresh
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/services/Locale.h"
#include "engine/services/LocalizedString.h"
#include "engine/services/StringTable.h"

namespace engine {

class Localization {
 public:
  virtual ~Localization() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static Localization& current();

  virtual const std::vector<Locale>& availableLocales() = 0;
  // Null only when no locale is available.
  virtual const Locale* selectedLocale() = 0;
  // Makes the available locale with this code the selected one and tells
  // `selectedLocaleChanged` when it changed; false (logged) for a code that is
  // not available.
  virtual bool selectLocale(const std::string& code) = 0;
  // Null when there is no such table or its file is broken (logged once).
  virtual const StringTable* table(const std::string& name) = 0;

  // Runs after every change of the selected locale, with the new one.
  Event<const Locale&> selectedLocaleChanged;

  // The available locale with this code; null when none.
  const Locale* findLocale(const std::string& code);
  // The selected locale's culture name; empty when there is none.
  std::string selectedCultureName();
  // The referenced entry; null when the reference is empty or the table or
  // entry is missing.
  const StringTableEntry* entry(const LocalizedString& reference);
  // The entry's text in the selected locale; `fallback` when the reference is
  // empty or the table, the entry or its text in that locale is missing.
  std::string text(const LocalizedString& reference, const std::string& fallback);
  // As `text`, but null instead of the fallback.
  const std::string* findText(const LocalizedString& reference);
};

}  // namespace engine
