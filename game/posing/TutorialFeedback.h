#pragma once
// The HUD's tutorial box. On a step level it starts with the level's touch
// hint ("HOLD TO MOVE", or "TOUCH TO BEGIN" under forced autoplay) and then
// shows the helper text of each draggable step point while it is active,
// hiding its box for a point without one. On a step level that is not a
// runner (showOnlyOnStart) it keeps its start text. Elsewhere it switches
// itself off. Under forced autoplay it goes away once the player runs
// freely, dies or the level is finished.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vandoly {

class DraggableStepPoint;
class StepRunnerLevel;
class Timeline;

class TutorialFeedback : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> messageContainer;
  engine::Ref<engine::Text> message;
  std::string defaultIKTitle = "TOUCH TO BEGIN";
  std::string defaultTitle = "HOLD TO MOVE";
  engine::Ref<DraggableStepPoint> stepPoint;
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<Timeline> playerTimeline;
  bool showOnlyOnStart = false;

  void onStart() override { startRoutine(doStart()); }
  void onUpdate() override;

  void setStepPoint(DraggableStepPoint& point);
  void clearStepPoint();

 private:
  engine::Routine doStart();
  void setMessage(const std::string& text);
};

}  // namespace vandoly
