/*
 * Registers the message's own fields, with setVisible and makeInvisibleIfTrue as operations
 * callable by name; the string reference and ignoreLocalization are left to the base's
 * registration.
 */
#include "game/ui/MessageFeedback.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MessageFeedback, LocalizedStringComponent> registration(
    "MessageFeedback", [](auto& t) {
      t.field("message", &MessageFeedback::message)
          .field("visible", &MessageFeedback::visible)
          .field("hideOnDisable", &MessageFeedback::hideOnDisable)
          .operation("setVisible", &MessageFeedback::setVisible)
          .operation("makeInvisibleIfTrue", &MessageFeedback::makeInvisibleIfTrue);
    });

}  // namespace
}  // namespace vandoly
