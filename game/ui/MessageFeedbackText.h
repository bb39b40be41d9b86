#pragma once
// The HUD's text of one level message (a copy of the HUD's template). It
// takes the message's string on start and shows its text exactly while the
// message is visible.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class MessageFeedback;

class MessageFeedbackText : public engine::Behaviour {
 public:
  engine::Ref<MessageFeedback> messageFeedback;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::LocalizedStringBinder> localizeStringEvent;
  // Whether the text shows now. A copy starts shown, so a hidden message
  // hides it on the first frame and a visible one keeps it.
  bool visible = true;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vandoly
