/*
 * Serves a locale list, a current selection and string tables from JSON content files, each read
 * on first need. Every locale query goes through loadLocales, which reads the list once and then
 * picks the startup locale; later calls find locales_ set and return. Selecting a locale moves
 * selected_, stores the code in Preferences and then tells the listeners. Tables take a separate
 * path: tables_ caches what loadTable gives, null included, and the locale list plays no part in
 * it.
 */
#include "engine/services/LocalizationFromContent.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"

namespace engine {
namespace {

// The first bad entry throws a ContentError with its path, such as locales[2], so the caller gets
// a whole list or none.
std::vector<Locale> parseLocales(const Json& json, const std::string& file) {
  auto fail = [&](const std::string& objectPath, const std::string& field, const std::string& detail) {
    throw ContentError(ContentErrorPlace(file, objectPath, field), detail);
  };
  auto list = json.is_object() ? json.find("locales") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array())
    fail("", "", "a locale list is {\"locales\": [{\"code\": ..., \"name\": ...}, ...]}");

  std::vector<Locale> locales;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& item = (*list)[i];
    std::string path = "locales[" + std::to_string(i) + "]";
    if (!item.is_object()) fail(path, "", std::string("a locale is an object, found ") + item.type_name());
    auto text = [&](const char* field, bool required) -> std::string {
      auto it = item.find(field);
      if (it == item.end()) {
        if (required) fail(path, field, "missing");
        return {};
      }
      if (!it->is_string()) fail(path, field, std::string("expected a string, found ") + it->type_name());
      return it->get<std::string>();
    };
    Locale locale{text("code", true), text("name", true), text("culture", false)};
    if (locale.code.empty()) fail(path, "code", "a locale code cannot be empty");
    // An absent and an empty "culture" are treated alike: code "fr" without a culture gets
    // cultureName "fr".
    if (locale.cultureName.empty()) locale.cultureName = locale.code;
    // Lookups by code take the first match, so a second entry with the same code could not be
    // chosen at startup.
    for (size_t j = 0; j < locales.size(); ++j)
      if (locales[j].code == locale.code)
        fail(path, "code", "duplicate locale code \"" + locale.code + "\" (also locales[" + std::to_string(j) + "])");
    locales.push_back(std::move(locale));
  }
  return locales;
}

}  // namespace

void LocalizationFromContent::loadLocales() {
  if (locales_) return;
  // Set before reading, so a missing or broken file leaves an empty list rather than none: it is
  // not read again, and availableLocales can dereference locales_.
  locales_.emplace();
  std::string resourcePath = settings.folder + "/Locales";
  std::string file = ContentFiles::fileName(resourcePath, ".json");
  try {
    std::optional<Json> json = ContentFiles::readJson(resourcePath);
    if (!json) {
      Log::warning("Localization: no locale list " + file + "; no locale is available");
      return;
    }
    *locales_ = parseLocales(*json, file);
  } catch (const ContentError& e) {
    Log::error(std::string("Localization: ") + e.what() + "; no locale is available");
    return;
  }
  // Reached only with a parsed list. After a failure selected_ stays -1 and selectedLocale returns
  // null.
  chooseStartupLocale();
}

void LocalizationFromContent::chooseStartupLocale() {
  auto indexOf = [&](const std::string& code) {
    for (size_t i = 0; i < locales_->size(); ++i)
      if ((*locales_)[i].code == code) return static_cast<int>(i);
    return -1;
  };
  selected_ = -1;
  // A stored code that is no longer listed gives -1 and falls through. With "de" stored, startup
  // locale "en" and the list fr, en, the result is index 1. The stored preference is not rewritten
  // here.
  if (Preferences::hasKey(selectedLocaleKey)) selected_ = indexOf(Preferences::getString(selectedLocaleKey));
  if (selected_ < 0) selected_ = indexOf(settings.startupLocale);
  if (selected_ < 0 && !locales_->empty()) selected_ = 0;
}

const std::vector<Locale>& LocalizationFromContent::availableLocales() {
  loadLocales();
  return *locales_;
}

const Locale* LocalizationFromContent::selectedLocale() {
  loadLocales();
  return selected_ >= 0 ? &(*locales_)[static_cast<size_t>(selected_)] : nullptr;
}

bool LocalizationFromContent::selectLocale(const std::string& code) {
  loadLocales();
  const Locale* locale = findLocale(code);
  if (!locale) {
    Log::error("Localization: no locale \"" + code + "\" is available; the selection stays");
    return false;
  }
  // The subtraction is valid only for a pointer into the storage of locales_, so findLocale has to
  // return an element of that vector, not a copy.
  int index = static_cast<int>(locale - locales_->data());
  if (index == selected_) return true;
  selected_ = index;
  Preferences::setString(selectedLocaleKey, locale->code);
  Preferences::save();
  Log::info("Localization: locale \"" + locale->code + "\" selected");
  // Comes last, so that a listener asking for selectedLocale, as LocalizedStringBinder does
  // through refresh, already sees the new one.
  selectedLocaleChanged.invoke(*locale);
  return true;
}

const StringTable* LocalizationFromContent::table(const std::string& name) {
  auto it = tables_.find(name);
  // A null result is cached too, so a table that failed is neither read nor logged again.
  if (it == tables_.end()) it = tables_.emplace(name, loadTable(name)).first;
  return it->second.get();
}

std::unique_ptr<StringTable> LocalizationFromContent::loadTable(const std::string& name) {
  std::string resourcePath = settings.folder + "/" + name;
  std::string file = ContentFiles::fileName(resourcePath, ".json");
  try {
    std::optional<Json> json = ContentFiles::readJson(resourcePath);
    if (!json) {
      Log::warning("Localization: no string table \"" + name + "\" (" + file + ")");
      return nullptr;
    }
    return std::make_unique<StringTable>(StringTable::parse(*json, name, file));
  } catch (const ContentError& e) {
    Log::error(std::string("Localization: string table \"") + name + "\" not loaded: " + e.what());
    return nullptr;
  }
}

}  // namespace engine
