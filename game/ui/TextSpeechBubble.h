#pragma once
// A speaker's text bubble: shown `delayBeforeShowing` seconds after the
// component goes live, taken away when it stops (a stop during the delay
// shows nothing).
#include <string>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/ui/LocalizedStringComponent.h"

namespace engine {
class Camera;
}

namespace vandoly {

class SpeechBubbleUI;

class TextSpeechBubble : public LocalizedStringComponent {
 public:
  float delayBeforeShowing = 0.0f;
  std::string message;  // the fallback text
  engine::Ref<engine::Camera> optionalCamera;
  bool fastHidingAnimation = false;
  engine::RoutineHandle showRoutine;
  bool allowAutomaticLineBreak = true;
  engine::Ref<SpeechBubbleUI> ui;  // found and cached

  std::string getLocalizationFallbackString() override { return message; }
  void onActivate() override;
  void onDeactivate() override;
  void refreshExistingBubble();

 private:
  engine::Routine doShow();
};

}  // namespace vandoly
