#pragma once
// A guided cut scene in which the finger shapes blend shapes. With a
// ShowContinueButtonWithDelay among its children (and
// showContinueButtonWhenProgressAchieved), reaching the progress does not
// advance it: the HUD's continue button shows 2 s later, and the segment
// advances by itself only once every blend-shape guide point of the level is
// autocompleted (checked every 0.5 s).
//
// It accepts one advance in its life: advanceListeners run, the level's
// blend-shape guide points go away (disableGuidePointsOnCompletion), and
// delayBeforeAdvance seconds later the next segment comes.
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/GuideCutScene.h"

namespace vandoly {

class BlendShapeCutScene : public GuideCutScene {
 public:
  static constexpr float kMonitorIntervalSeconds = 0.5f;
  static constexpr float kButtonDelaySeconds = 2.0f;
  static constexpr int kButtonSearchDepth = 5;

  bool disableGuidePointsOnCompletion = true;
  bool advanced = false;  // run-time
  engine::ListenerList<> advanceListeners;
  bool showContinueButtonWhenProgressAchieved = true;
  float delayBeforeAdvance = 0.5f;  // seconds

  void advanceCutSceneByProgressProvider() override;
  void advanceCutScene() override;

 private:
  engine::Routine doMonitorFullCompletion();
  engine::Routine doShowButton();
  engine::Routine doFinish();
};

}  // namespace vandoly
