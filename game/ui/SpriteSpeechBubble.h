#pragma once
// A speaker's picture bubble, shown `delayBeforeShowing` seconds after the
// component goes live and taken away when it stops.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Camera;
}

namespace vandoly {

class SpriteSpeechBubble : public engine::Behaviour {
 public:
  float delayBeforeShowing = 0.0f;
  std::string sprite;
  float width = 100.0f;
  float height = 100.0f;
  engine::Color color = engine::Color::white;
  engine::Ref<engine::Camera> optionalCamera;

  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doShow();
  engine::RoutineHandle showRoutine_;
};

}  // namespace vandoly
