// The level's customisations of the result screens.
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/SetButtonTextFailUICustomization.h"
#include "game/flow/SetTitleFailUICutomization.h"
#include "game/flow/TitleCompletionUICustomization.h"
#include "game/ui/BlendShapeCompleteUI.h"
#include "game/ui/BlendShapeGameOverUI.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

// Applies the level's title in two steps: plain text first, then the localized string if the text
// object carries a binder. Without a binder the plain title stays. A screen with no title text is
// left untouched.
void TitleCompletionUICustomization::customize(BlendShapeCompleteUI& ui) {
  if (!ui.titleText) return;
  ui.titleText->setText(title);
  if (auto* binder = ui.titleText->object().getComponent<engine::LocalizedStringBinder>())
    binder->setLocalizedString(localizedString);
}

void SetButtonTextFailUICustomization::customize(BlendShapeGameOverUI& ui) {
  if (!ui.tryAgainButton) return;
  engine::Button& button = *ui.tryAgainButton;
  // The fallback stays when the string has no entry in the selected locale.
  if (auto* label = button.object().getComponentInChildren<engine::Text>()) label->setText(getLocalizationFallbackString());
  // The localized text is applied after the plain fallback; in the reverse order the fallback
  // would overwrite it.
  UIUtils::setButtonText(button, localizedString);
  // Both the persistent calls and the other listeners are removed before the new one is added.
  // Otherwise a click could still run the old retry action as well as advancing, and customizing
  // the same button twice would add a second handler.
  button.onClick.persistentCalls.clear();
  button.onClick.clear();
  button.onClick.add(this, [] {
    // The manager is looked up at the click rather than captured, so no pointer to it is kept;
    // with no manager the click does nothing.
    if (GameManager* manager = GameManager::Instance.get()) manager->handleAdvanceLevel(true, true, false, true);
  });
}

void SetTitleFailUICutomization::customize(BlendShapeGameOverUI& ui) { ui.setSubtitle(localizedString, title); }

namespace {

// Objects at namespace scope in one file are constructed from top to bottom, so each customization
// base is registered before the types here that name it as their base.
const engine::TypeRegistration<CompletionUICustomization, LocalizedStringComponent> completionType(
    "CompletionUICustomization");
const engine::TypeRegistration<TitleCompletionUICustomization, CompletionUICustomization> titleType(
    "TitleCompletionUICustomization", [](auto& t) { t.field("title", &TitleCompletionUICustomization::title); });
const engine::TypeRegistration<FailUICustomization, LocalizedStringComponent> failType("FailUICustomization");
const engine::TypeRegistration<SetButtonTextFailUICustomization, FailUICustomization> buttonTextType(
    "SetButtonTextFailUICustomization");
const engine::TypeRegistration<SetTitleFailUICutomization, FailUICustomization> subtitleType(
    "SetTitleFailUICutomization", [](auto& t) { t.field("title", &SetTitleFailUICutomization::title); });

}  // namespace
}  // namespace vandoly
