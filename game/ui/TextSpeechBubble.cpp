/*
 * Shows a text bubble for this component's transform after a delay, and refreshes or removes it
 * through the host cached in ui. The host is first looked up when a delay has run out, so until
 * then deactivation and refreshing have no bubble to act on.
 */
#include "game/ui/TextSpeechBubble.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ui/SpeechBubbleUI.h"

namespace vandoly {

void TextSpeechBubble::onActivate() { showRoutine = startRoutine(doShow()); }

engine::Routine TextSpeechBubble::doShow() {
  co_await engine::waitSeconds(delayBeforeShowing);
  // A host found once is used again on later activations; the search is repeated only while the
  // reference is null.
  if (!ui) ui = SpeechBubbleUI::findHost();
  if (ui)
    ui->addTextSpeechBubble(transform(), getLocalizedStringKeyId(), message, optionalCamera.get(),
                            allowAutomaticLineBreak);
}

void TextSpeechBubble::onDeactivate() {
  // Stopping comes first: a doShow still waiting would otherwise add its bubble after the removal.
  stopRoutine(showRoutine);
  if (ui) ui->removeSpeechBubble(transform(), fastHidingAnimation);
}

// During the delay this finds no bubble of this activation to change, but doShow reads message
// only after its wait and so shows the newest one.
void TextSpeechBubble::refreshExistingBubble() {
  if (ui) ui->refreshTextSpeechBubble(transform(), getLocalizedStringKeyId(), message);
}

namespace {

const engine::TypeRegistration<TextSpeechBubble, LocalizedStringComponent> registration(
    "TextSpeechBubble", [](auto& t) {
      t.field("delayBeforeShowing", &TextSpeechBubble::delayBeforeShowing)
          .field("message", &TextSpeechBubble::message)
          .field("optionalCamera", &TextSpeechBubble::optionalCamera)
          .field("fastHidingAnimation", &TextSpeechBubble::fastHidingAnimation)
          .field("allowAutomaticLineBreak", &TextSpeechBubble::allowAutomaticLineBreak)
          .operation("refreshExistingBubble", &TextSpeechBubble::refreshExistingBubble);
    });

}  // namespace
}  // namespace vandoly
