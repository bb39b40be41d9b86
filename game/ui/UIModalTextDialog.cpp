/*
 * Fills a modal dialog's title and message, either with plain text or through localized-string
 * binders, and marks failures with red sprites. Both setMessage() forms end in showSuccess(),
 * which swaps the sprites only for a failure.
 */
#include "game/ui/UIModalTextDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoly {

namespace {

void bind(engine::Text* text, const engine::LocalizedString& string) {
  if (!text) return;
  // A text without a binder keeps its present wording. The string is set before enabling, so the
  // binder comes on already holding it.
  if (auto* binder = text->object().getComponent<engine::LocalizedStringBinder>()) {
    binder->setLocalizedString(string);
    binder->setEnabled(true);
  }
}

}  // namespace

void UIModalTextDialog::setMessage(const std::string& title, const std::string& message, bool success) {
  if (titleText) titleText->setText(title);
  if (messageText) messageText->setText(message);
  showSuccess(success);
}

void UIModalTextDialog::setMessage(const engine::LocalizedString& title, const engine::LocalizedString& message,
                                   bool success) {
  bind(titleText.get(), title);
  bind(messageText.get(), message);
  showSuccess(success);
}

void UIModalTextDialog::showSuccess(bool success) {
  // Success changes nothing, so a dialog once turned red stays red on a later successful message.
  if (success) return;
  if (closeButton) closeButton->setSprite(redCloseButtonSprite);
  if (barImage) barImage->setSprite(redBarImageSprite);
}

void UIModalTextDialog::moveDialog(float x, float y) {
  // The offset is added to the present position: two calls with (0, 50) move the dialog by 100 in
  // all.
  if (dialog) dialog->setAnchoredPosition(dialog->anchoredPosition() + engine::Vec2(x, y));
}

namespace {

const engine::TypeRegistration<UIModalTextDialog, UIManager> registration("UIModalTextDialog", [](auto& t) {
  t.field("titleText", &UIModalTextDialog::titleText)
      .field("messageText", &UIModalTextDialog::messageText)
      .field("closeButton", &UIModalTextDialog::closeButton)
      .field("barImage", &UIModalTextDialog::barImage)
      .field("redCloseButtonSprite", &UIModalTextDialog::redCloseButtonSprite)
      .field("redBarImageSprite", &UIModalTextDialog::redBarImageSprite)
      .field("dialog", &UIModalTextDialog::dialog)
      .field("modalId", &UIModalTextDialog::modalId);
});

}  // namespace
}  // namespace vandoly
