/*
 * Keeps a text in step with the selected locale. Activation stores the current Localization in
 * listening_ and subscribes to it; from then on a new reference or a locale change ends in
 * refresh, which looks the text up and delivers it or logs a warning. Deactivation unsubscribes
 * and clears listening_, which turns refresh into a no-op.
 */
#include "engine/services/LocalizedStringBinder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<LocalizedStringBinder, Behaviour> registration("LocalizedStringBinder", [](auto& t) {
  t.field("stringReference", &LocalizedStringBinder::stringReference)
      .field("onStringUpdated", &LocalizedStringBinder::onStringUpdated)
      .operation("refresh", &LocalizedStringBinder::refresh);
});

}  // namespace

void LocalizedStringBinder::onActivate() {
  // Kept so that onDeactivate unsubscribes from the same object, and set before refresh, which
  // does nothing without it.
  listening_ = &Localization::current();
  listening_->selectedLocaleChanged.add(this, &LocalizedStringBinder::handleLocaleChanged);
  refresh();
}

void LocalizedStringBinder::onDeactivate() {
  if (listening_) listening_->selectedLocaleChanged.remove(this, &LocalizedStringBinder::handleLocaleChanged);
  listening_ = nullptr;
}

void LocalizedStringBinder::handleLocaleChanged(const Locale&) { refresh(); }

void LocalizedStringBinder::setLocalizedString(const LocalizedString& reference) {
  stringReference = reference;
  refresh();
}

void LocalizedStringBinder::refresh() {
  // Listening exactly while live.
  if (!listening_ || stringReference.isEmpty()) return;
  Localization& localization = *listening_;
  if (const std::string* text = localization.findText(stringReference)) {
    onStringUpdated.invoke(*text);
    return;
  }
  // Null when no locale is available; the warning then shows an empty code.
  const Locale* locale = localization.selectedLocale();
  Log::warning("LocalizedStringBinder on \"" + object().name() + "\": no text for key id " +
               std::to_string(stringReference.keyId) + " of table \"" + stringReference.tableName + "\" in locale \"" +
               (locale ? locale->code : std::string()) + "\"; the text is left as it is");
}

const StringTableEntry* LocalizedStringBinder::entry() const {
  if (stringReference.isEmpty()) return nullptr;
  // Falls back to the current service, so that entry and entryKeyName also answer while the binder
  // is not live.
  return (listening_ ? *listening_ : Localization::current()).entry(stringReference);
}

std::string LocalizedStringBinder::entryKeyName() const {
  const StringTableEntry* found = entry();
  return found ? found->key : std::string();
}

}  // namespace engine
