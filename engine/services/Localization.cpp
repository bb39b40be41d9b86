/*
 * Builds the lookups shared by all localization services on the virtual locale list, selected
 * locale and tables. A text is resolved in steps, from reference to table to entry to the selected
 * locale's text, and a null at one step passes through to the caller or becomes the fallback.
 */
#include "engine/services/Localization.h"


#include "engine/services/LocalizationFromContent.h"

namespace engine {

Localization& Localization::current() {
  return LocalizationFromContent::of(World::running("Localization"));
}

const Locale* Localization::findLocale(const std::string& code) {
  // Codes must match exactly: "fr" does not find "fr-FR". The result points into the service's own
  // list.
  for (const Locale& locale : availableLocales())
    if (locale.code == code) return &locale;
  return nullptr;
}

std::string Localization::selectedCultureName() {
  const Locale* selected = selectedLocale();
  return selected ? selected->cultureName : std::string();
}

const StringTableEntry* Localization::entry(const LocalizedString& reference) {
  if (reference.isEmpty()) return nullptr;
  const StringTable* found = table(reference.tableName);
  return found ? found->find(reference.keyId) : nullptr;
}

const std::string* Localization::findText(const LocalizedString& reference) {
  const StringTableEntry* found = entry(reference);
  const Locale* selected = selectedLocale();
  // No other locale is tried when the selected one lacks the text.
  return found && selected ? found->text(selected->code) : nullptr;
}

std::string Localization::text(const LocalizedString& reference, const std::string& fallback) {
  const std::string* found = findText(reference);
  return found ? *found : fallback;
}

}  // namespace engine
