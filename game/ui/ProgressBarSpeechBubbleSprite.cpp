/*
 * Shows a bubble with a bar driven by a progress provider and a text from a table entry or a plain
 * fallback. The base class places the bubble and grows it in; this class measures the bar on
 * creation, colours it on start and moves its right edge each frame. While active it listens to
 * the binder, whose strings arrive in onUpdateString. That route and the fallback route in
 * setMessage both store the string in `title` and end in updateText.
 */
#include "game/ui/ProgressBarSpeechBubbleSprite.h"

#include <utility>
#include <algorithm>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

void ProgressBarSpeechBubbleSprite::onCreate() {
  // The base has to run as well, since it finds the two rects that placement depends on.
  OverheadSpeechSprite::onCreate();
  // Measured once, before onUpdate starts to move the edge; measuring the moved rect would shrink
  // the bar further with every frame.
  if (progressBarFill) progressBarWidth = progressBarFill->rect().width;
}

void ProgressBarSpeechBubbleSprite::onStart() {
  OverheadSpeechSprite::onStart();
  if (progressBarFill)
    if (auto* fill = progressBarFill->object().getComponent<engine::Image>()) fill->color = color;
}

void ProgressBarSpeechBubbleSprite::onUpdate() {
  if (!progressBarFill || !progressProvider) return;
  // The sense is the reverse of ProgressBar::setProgress: at a width of 200, a value of 0 leaves
  // the bar full, 0.25 moves the edge to -50 and 1 empties it.
  const float remaining = std::clamp(progressProvider->getProgress(), 0.0f, 1.0f);
  progressBarFill->setOffsetMax({-(remaining * progressBarWidth), progressBarFill->offsetMax().y});
}

void ProgressBarSpeechBubbleSprite::onActivate() {
  if (localizeStringEvent)
    localizeStringEvent->onStringUpdated.add(this, &ProgressBarSpeechBubbleSprite::onUpdateString);
}

// Undoes the subscription made on activation, so that turning the bubble off and on does not leave
// two of them.
void ProgressBarSpeechBubbleSprite::onDeactivate() {
  if (localizeStringEvent)
    localizeStringEvent->onStringUpdated.remove(this, &ProgressBarSpeechBubbleSprite::onUpdateString);
}

void ProgressBarSpeechBubbleSprite::setMessage(const std::string& table, std::int64_t keyId,
                                               const std::string& fallback) {
  if (keyId == 0) {
    // Switched off so that the binder does not replace the fallback written next.
    if (localizeStringEvent) localizeStringEvent->setEnabled(false);
    title = fallback;
    updateText();
    return;
  }
  // With a key the text is left to the binder's delivery; `fallback` is used only for key id 0.
  if (localizeStringEvent) {
    localizeStringEvent->setLocalizedString({table, keyId});
    localizeStringEvent->setEnabled(true);
  }
}

void ProgressBarSpeechBubbleSprite::onUpdateString(std::string s) {
  title = std::move(s);
  updateText();
}

void ProgressBarSpeechBubbleSprite::updateText() {
  if (text) text->setText(title);
}

namespace {

const engine::TypeRegistration<ProgressBarSpeechBubbleSprite, OverheadSpeechSprite> registration(
    "ProgressBarSpeechBubbleSprite", [](auto& t) {
      t.field("progressBarContainer", &ProgressBarSpeechBubbleSprite::progressBarContainer)
          .field("progressBarFill", &ProgressBarSpeechBubbleSprite::progressBarFill)
          .field("progressProvider", &ProgressBarSpeechBubbleSprite::progressProvider)
          .field("text", &ProgressBarSpeechBubbleSprite::text)
          .field("localizeStringEvent", &ProgressBarSpeechBubbleSprite::localizeStringEvent)
          .field("color", &ProgressBarSpeechBubbleSprite::color)
          .field("title", &ProgressBarSpeechBubbleSprite::title);
    });

}  // namespace
}  // namespace vandoly
