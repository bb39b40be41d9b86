/*
 * Copies a localised string and a fallback text into a bubble component; activation and setText
 * both go through apply.
 */
#include "game/ui/SetSpeechBubbleText.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "game/ui/TextSpeechBubble.h"

namespace vandoly {

// The text is kept even while no bubble is set, and a later activation applies it.
void SetSpeechBubbleText::setText(std::string t) {
  text = std::move(t);
  apply();
}

void SetSpeechBubbleText::apply() {
  TextSpeechBubble* target = bubble.get();
  if (!target) return;
  // Both values go in before the refresh, which would otherwise run with the old ones still in
  // place.
  target->localizedString = localizedString;
  target->message = text;
  if (refreshExistingBubble) target->refreshExistingBubble();
}

namespace {

const engine::TypeRegistration<SetSpeechBubbleText, LocalizedStringComponent> registration(
    "SetSpeechBubbleText", [](auto& t) {
      t.field("bubble", &SetSpeechBubbleText::bubble)
          .field("text", &SetSpeechBubbleText::text)
          .field("refreshExistingBubble", &SetSpeechBubbleText::refreshExistingBubble)
          .operation("setText", &SetSpeechBubbleText::setText);
    });

}  // namespace
}  // namespace vandoly
