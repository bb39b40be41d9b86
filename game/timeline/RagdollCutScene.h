#pragma once
// A guided cut scene in which the finger drags a ragdoll limb. It accepts
// one advance in its life: advanceListeners run, and delayBeforeAdvance
// seconds later the next segment comes.
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/GuideCutScene.h"

namespace vandoly {

class RagdollCutScene : public GuideCutScene {
 public:
  bool advanced = false;  // run-time
  engine::ListenerList<> advanceListeners;
  float delayBeforeAdvance = 0.5f;  // seconds

  void advanceCutScene() override;

 private:
  engine::Routine doFinish();
};

}  // namespace vandoly
