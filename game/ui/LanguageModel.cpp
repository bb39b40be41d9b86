/*
 * Checking and selecting share one lookup of the model's code among the available locales; its
 * result is not kept, so each call asks the current localization service again.
 */
#include "game/ui/LanguageModel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/Localization.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LanguageModel, engine::Asset> registration("LanguageModel", [](auto& t) {
  t.field("name", &LanguageModel::name)
      .field("locale", &LanguageModel::locale)
      .field("displayName", &LanguageModel::displayName)
      .field("image", &LanguageModel::image);
});

const engine::Locale* findAvailable(const LanguageModel& model) {
  const engine::Locale* found = engine::Localization::current().findLocale(model.locale);
  // Logged on each failed lookup, so an unknown locale is reported anew whenever its button
  // refreshes.
  if (!found) engine::Log::error("Unrecognized locale: " + model.name);
  return found;
}

}  // namespace

bool LanguageModel::isLocaleSelected() const {
  const engine::Locale* found = findAvailable(*this);
  const engine::Locale* selected = engine::Localization::current().selectedLocale();
  return found && selected && *found == *selected;
}

bool LanguageModel::select() const {
  const engine::Locale* found = findAvailable(*this);
  // The lookup comes first because its result is dereferenced; a false from selectLocale is passed
  // on as well.
  return found && engine::Localization::current().selectLocale(found->code);
}

}  // namespace vandoly
