/*
 * Activation starts a routine that waits, then hands the speaker's transform, emoji type and
 * optional camera to the speech bubble host; deactivation stops the routine and asks the host to
 * remove the bubble by that same transform.
 */
#include "game/ui/EmojiSpeechBubble.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ui/SpeechBubbleUI.h"

namespace vandoly {

void EmojiSpeechBubble::onActivate() { showRoutine_ = startRoutine(doShow()); }

engine::Routine EmojiSpeechBubble::doShow() {
  co_await engine::waitSeconds(delayBeforeShowing);
  // The wait can outlast the enabled state, so it is read after the wait, not before.
  if (!enabled()) co_return;
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost()) ui->addEmojiSpeechBubble(transform(), type, optionalCamera.get());
}

void EmojiSpeechBubble::onDeactivate() {
  stopRoutine(showRoutine_);
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost()) ui->removeSpeechBubble(transform(), false);
}

namespace {

const engine::TypeRegistration<EmojiSpeechBubble, engine::Behaviour> registration("EmojiSpeechBubble", [](auto& t) {
  t.field("type", &EmojiSpeechBubble::type)
      .field("delayBeforeShowing", &EmojiSpeechBubble::delayBeforeShowing)
      .field("optionalCamera", &EmojiSpeechBubble::optionalCamera)
      .field("color", &EmojiSpeechBubble::color);
});

}  // namespace
}  // namespace vandoly
