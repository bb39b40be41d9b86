// Registration of the screen types and their small operations.
#include "engine/core/TypeRegistry.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIStore.h"

namespace vandoly {

// Each text is optional: a missing one is skipped and the other is still set. The success flag has
// no effect here.
void UIModalTextDialog::setMessage(const std::string& title, const std::string& message, bool /*success*/) {
  if (titleText) titleText->text = title;
  if (messageText) messageText->text = message;
}

// Only the upper end is limited: 1.4 becomes 1, while -0.2 is stored as it is. A NaN fails the
// comparison and so becomes 1 too. minProgress and maxProgress play no part here.
void UILoadingBar::setProgress(float p) { progress = p < 1.0f ? p : 1.0f; }

namespace {

using engine::TypeRegistration;

// Nothing refers to these constants by name afterwards; constructing them is what does the
// registration.
const TypeRegistration<UIStore, UIManager> storeType("UIStore", [](auto& t) {
  t.field("levelPackSelection", &UIStore::levelPackSelection)
      .field("autoClickClaimButtonOnStart", &UIStore::autoClickClaimButtonOnStart);
});
const TypeRegistration<UIModalTextDialog, UIManager> modalType("UIModalTextDialog", [](auto& t) {
  t.field("titleText", &UIModalTextDialog::titleText)
      .field("messageText", &UIModalTextDialog::messageText)
      .field("modalId", &UIModalTextDialog::modalId);
});
const TypeRegistration<UILoadingBar, UIManager> loadingBarType("UILoadingBar", [](auto& t) {
  // The fields are bound to the members directly, so a progress value written that way does not
  // pass through the limit in setProgress.
  t.field("minProgress", &UILoadingBar::minProgress)
      .field("maxProgress", &UILoadingBar::maxProgress)
      .field("progress", &UILoadingBar::progress)
      .field("updateProgressBasedOnElapsedTime", &UILoadingBar::updateProgressBasedOnElapsedTime)
      .field("finishWhenProgressReachedOne", &UILoadingBar::finishWhenProgressReachedOne)
      .operation("setProgress", &UILoadingBar::setProgress);
});

}  // namespace
}  // namespace vandoly
