/*
 * Shows a picture bubble for this component's transform after a delay and has it removed on
 * deactivation. doShow hands the work to the scene's SpeechBubbleUI, and the transform is the only
 * key by which onDeactivate finds the bubble again, so no pointer to it is kept.
 */
#include "game/ui/SpriteSpeechBubble.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ui/SpeechBubbleUI.h"

namespace vandoly {

void SpriteSpeechBubble::onActivate() { showRoutine_ = startRoutine(doShow()); }

engine::Routine SpriteSpeechBubble::doShow() {
  co_await engine::waitSeconds(delayBeforeShowing);
  // The host is looked up after the wait, so one that appears during the delay still counts.
  // Without a host nothing is shown.
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost())
    ui->addSpriteSpeechBubble(transform(), sprite, width, height, color, optionalCamera.get());
}

void SpriteSpeechBubble::onDeactivate() {
  // Stopped while waiting it must not show a bubble nobody takes away.
  stopRoutine(showRoutine_);
  // Passing false picks the slow hide of 1 s.
  if (SpeechBubbleUI* ui = SpeechBubbleUI::findHost()) ui->removeSpeechBubble(transform(), false);
}

namespace {

const engine::TypeRegistration<SpriteSpeechBubble, engine::Behaviour> registration("SpriteSpeechBubble", [](auto& t) {
  t.field("delayBeforeShowing", &SpriteSpeechBubble::delayBeforeShowing)
      .field("sprite", &SpriteSpeechBubble::sprite)
      .field("width", &SpriteSpeechBubble::width)
      .field("height", &SpriteSpeechBubble::height)
      .field("color", &SpriteSpeechBubble::color)
      .field("optionalCamera", &SpriteSpeechBubble::optionalCamera);
});

}  // namespace
}  // namespace vandoly
