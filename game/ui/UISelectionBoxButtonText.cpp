/*
 * Serves the LocalizableStringHolder interface from the components beside it on the object,
 * looking them up at each call and keeping no copy of its own.
 */
#include "game/ui/UISelectionBoxButtonText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<UISelectionBoxButtonText, engine::Behaviour> registration("UISelectionBoxButtonText");

}  // namespace

// Null when the object has no binder; callers have to check.
engine::LocalizedStringBinder* UISelectionBoxButtonText::binder() {
  return object().getComponent<engine::LocalizedStringBinder>();
}

std::string UISelectionBoxButtonText::getLocalizationFallbackString() {
  auto* text = object().getComponent<engine::Text>();
  return text ? text->text : std::string();
}

// Without a binder this is the key id of a default LocalizedString.
std::int64_t UISelectionBoxButtonText::getLocalizedStringKeyId() { return getLocalizedString().keyId; }

// Without a binder the new reference is dropped silently.
void UISelectionBoxButtonText::setLocalizedString(const std::string& tableName, std::int64_t keyId) {
  if (auto* b = binder()) b->setLocalizedString({tableName, keyId});
}

engine::LocalizedString UISelectionBoxButtonText::getLocalizedString() {
  auto* b = binder();
  return b ? b->localizedString() : engine::LocalizedString{};
}

}  // namespace vandoly
