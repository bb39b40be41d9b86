/*
 * Slides the button to a position that depends on the width of its text, once on start and again
 * each time the localized string is updated. Both triggers start the same routine, which waits for
 * the end of the frame, measures the text and replaces the running tween.
 */
#include "game/flow/ContinueButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

void ContinueButton::onStart() {
  if (text) {
    if (auto* binder = text->object().getComponent<engine::LocalizedStringBinder>())
      binder->onStringUpdated.add(this, &ContinueButton::onUpdate);
  }
  startRoutine(doRollout());
}

// The new string is ignored, as the width is measured from the text component itself.
void ContinueButton::onUpdate(std::string /*localizedText*/) { startRoutine(doRollout()); }

engine::Routine ContinueButton::doRollout() {
  co_await engine::endOfFrame();
  // Stops an earlier slide, so that two tweens never drive the same x position.
  rolloutTween.kill();
  auto* rect = object().getComponent<engine::RectTransform>();
  if (!rect) co_return;
  rolloutTween = engine::UiTweens::anchorPosX(*rect, calculateTargetAnchoredX(), kRolloutDuration);
}

float ContinueButton::calculateTargetAnchoredX() {
  // Without a text the width counts as 0.
  if (!text) return -offsetX;
  // The size best fit chose becomes the text's own, so the width is measured at it.
  if (const float pixelsPerUnit = text->pixelsPerUnit(); pixelsPerUnit > 0.0f)
    text->fontSize = static_cast<int>(static_cast<float>(text->fontSizeUsedForBestFit()) / pixelsPerUnit);
  const float width = text->preferredWidth();
  engine::Log::info("Preferred width: " + std::to_string(width));
  // Negative, so a wider text moves the button further left: width 180 with offsetX 20 gives -200.
  return -(width + offsetX);
}

namespace {

const engine::TypeRegistration<ContinueButton, engine::Behaviour> registration("ContinueButton", [](auto& t) {
  t.field("text", &ContinueButton::text).field("offsetX", &ContinueButton::offsetX);
});

}  // namespace
}  // namespace vandoly
