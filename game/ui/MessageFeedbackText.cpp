/*
 * Hands a level message's string to a HUD text once, then mirrors the message's visible flag frame
 * by frame. The frame step compares that flag with this component's own copy and touches the text
 * only when they differ.
 */
#include "game/ui/MessageFeedbackText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"
#include "game/ui/MessageFeedback.h"
#include "game/ui/UIUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MessageFeedbackText, engine::Behaviour> registration(
    "MessageFeedbackText", [](auto& t) {
      t.field("messageFeedback", &MessageFeedbackText::messageFeedback)
          .field("text", &MessageFeedbackText::text)
          .field("localizeStringEvent", &MessageFeedbackText::localizeStringEvent)
          .field("visible", &MessageFeedbackText::visible);
    });

}  // namespace

void MessageFeedbackText::onStart() {
  MessageFeedback* message = messageFeedback.get();
  if (!message) return;
  // The key id and fallback are read only here, so a later change to either on the message does
  // not reach the text.
  UIUtils::setLevelsText(text.get(), localizeStringEvent.get(), message->getLocalizedStringKeyId(), message->message);
}

void MessageFeedbackText::onUpdate() {
  const MessageFeedback* message = messageFeedback.get();
  if (!message || message->visible == visible) return;
  visible = message->visible;
  if (engine::Text* shown = text.get()) shown->setEnabled(visible);
}

}  // namespace vandoly
