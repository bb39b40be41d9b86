#pragma once
// Binds a text to a string-table entry: while live (and its reference is not
// empty) it delivers the entry's text in the selected locale through
// `onStringUpdated`, when it becomes live, when its reference is set, on
// `refresh`, and again after every change of the selected locale. Put it on
// the text's object and have the text take the delivered string (a content
// call, or a listener added in code).
//
//   "components": [
//     { "type": "LocalizedStringBinder",
//       "stringReference": { "table": "UI", "keyId": 12 },
//       "onStringUpdated": [ { "target": "#Title", "operation": "Text.setText" } ] } ]
//
//   binder->setLocalizedString({"Levels", 7});   // delivers at once when live
//   binder->setEnabled(false);                    // the text is left alone from now on
//
// A missing table, entry or text for the selected locale delivers nothing
// (logged as a warning), so the text keeps what its owner gave it: the
// caller's fallback.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"
#include "engine/services/Localization.h"

namespace engine {

class LocalizedStringBinder : public Behaviour {
 public:
  // Editor-set.
  LocalizedString stringReference;
  ListenerList<std::string> onStringUpdated;

  const LocalizedString& localizedString() const { return stringReference; }
  // Replaces the reference and, when live, delivers its text.
  void setLocalizedString(const LocalizedString& reference);
  // Delivers the current text again (when live and the reference is not empty).
  void refresh();

  // The key name of the referenced entry; empty when the reference is empty
  // or names no entry.
  std::string entryKeyName() const;
  // The referenced entry; null when there is none. Transient: do not keep it.
  const StringTableEntry* entry() const;

  void onActivate() override;
  void onDeactivate() override;

 private:
  void handleLocaleChanged(const Locale& locale);

  // The service this binder listens to while live.
  Localization* listening_ = nullptr;
};

}  // namespace engine
