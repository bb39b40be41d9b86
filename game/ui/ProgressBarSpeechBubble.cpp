/*
 * Asks the speech bubble host to show a progress bar for this speaker after a delay, and to remove
 * it when the component stops. This component's transform is passed both when adding and when
 * removing, so it identifies the bubble.
 */
#include "game/ui/ProgressBarSpeechBubble.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/timeline/ProgressProvider.h"
#include "game/ui/SpeechBubbleUI.h"

namespace vandoly {

void ProgressBarSpeechBubble::onActivate() { showRoutine = startRoutine(doShow()); }

engine::Routine ProgressBarSpeechBubble::doShow() {
  co_await engine::waitSeconds(delayBeforeShowing);
  // The host is looked up after the wait; if there is none by then, no bubble is shown and nothing
  // tries again.
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost())
    ui->addProgressBarSpeechBubble(progressProvider.get(), transform(), getLocalizedStringKeyId(), title, color);
}

void ProgressBarSpeechBubble::onDeactivate() {
  // Stopped before the removal so that a pending wait cannot add a bubble afterwards: with a delay
  // of 2 s and a stop after 1 s, none appears.
  stopRoutine(showRoutine);
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost()) ui->removeSpeechBubble(transform(), true);
}

namespace {

const engine::TypeRegistration<ProgressBarSpeechBubble, LocalizedStringComponent> registration(
    "ProgressBarSpeechBubble", [](auto& t) {
      t.field("delayBeforeShowing", &ProgressBarSpeechBubble::delayBeforeShowing)
          .field("title", &ProgressBarSpeechBubble::title)
          .field("progressProvider", &ProgressBarSpeechBubble::progressProvider)
          .field("color", &ProgressBarSpeechBubble::color);
    });

}  // namespace
}  // namespace vandoly
