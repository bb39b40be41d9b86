#pragma once
// A guided cut scene in which the finger poses a character through IK guide
// points. It can also finish once all its guide points are autocompleted
// (advanceWhenAutocompleted, taken at creation: every active guide point
// below the level, then guidePointsToActivate; none counts as all).
//
// It accepts one advance in its life (none while disableAdvancement is set:
// such requests are dropped). The advance runs advanceListeners at once,
// then finishes the pose: the level's guide points autocomplete (over 1.5 s
// after a continue button, else 0.5 s, waited only when one of them took
// the request), the level's IK solvers and ragdoll puppets switch off, and
// its IK guide points go away, each step by its switch; then the next
// segment comes.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/GuideCutScene.h"

namespace vandoly {

class IKCutScene : public GuideCutScene {
 public:
  static constexpr float kAutocompleteSeconds = 0.5f;
  static constexpr float kAutocompleteSecondsAfterButton = 1.5f;

  bool disableIKOnCompletion = true;
  bool disableGuidePointsOnCompletion = true;
  bool autosolveOnCompletion = true;
  bool advanceWhenAutocompleted = false;
  bool advanced = false;                  // run-time: the advance was accepted
  bool advancedByContinueButton = false;  // run-time
  engine::ListenerList<> advanceListeners;
  bool disableAdvancement = false;
  std::vector<engine::Ref<GuidePoint>> autocompletingGuidePoints;  // run-time, taken at creation

  void onCreate() override;
  bool canComplete() override;
  void advanceCutScene() override;
  void advanceCutSceneByContinueButton() override;
  void setDisableAdvancement(bool b) { disableAdvancement = b; }

 private:
  engine::Routine doFinish();
  bool allAutocompleted() const;
};

}  // namespace vandoly
