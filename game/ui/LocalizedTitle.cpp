/*
 * Puts a title on a text, or on the texts found under a button: the fallback first, then the table
 * entry if there is one. The button overload calls the one-text overload for each hit, which looks
 * up the binder and passes both to the overload that makes the choice. The table name comes from a
 * virtual call, so UILocalizedTitle takes the same path and binds to "UI".
 */
#include "game/ui/LocalizedTitle.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"

namespace vandoly {
namespace {

constexpr int kButtonTextDepth = 5;

}  // namespace

std::string LocalizedTitle::getTableReference() const {
  if (!localizedTitle.tableName.empty()) return localizedTitle.tableName;
  engine::Log::error("Unable to fine table reference name");
  return "Levels";
}

void LocalizedTitle::setTitle(engine::Text& text) const {
  setTitle(text, text.object().getComponent<engine::LocalizedStringBinder>());
}

void LocalizedTitle::setTitle(engine::Text& titleText, engine::LocalizedStringBinder* binder) const {
  titleText.setText(title);
  if (localizedTitle.keyId == 0 || !binder) {
    if (binder) binder->setEnabled(false);
    return;
  }
  // The fallback stays when the entry has no text in the selected language.
  binder->setLocalizedString({getTableReference(), localizedTitle.keyId});
  // Comes after the new reference is set, so a binder that was off does not come on with its
  // former entry.
  binder->setEnabled(true);
}

void LocalizedTitle::setTitle(engine::Button& button) const {
  std::vector<engine::Text*> texts;
  TransformUtils::findAll<engine::Text>(button.transform(), texts, kButtonTextDepth);
  for (engine::Text* text : texts) setTitle(*text);
}

// Both parts are required: key id 12 with an empty fallback is empty too.
bool LocalizedTitle::isEmpty() const { return localizedTitle.keyId < 1 || title.empty(); }

}  // namespace vandoly
