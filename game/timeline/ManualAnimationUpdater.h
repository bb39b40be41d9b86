#pragma once
// Drives an animator by hand to `targetTime` seconds of clip time over
// `duration` seconds of advances (each frame with animateInUpdate, else on
// advanceAnimation). It stops exactly at the target and tells its finish
// listeners once, a frame later.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class ManualAnimationUpdater : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  float targetTime = 0.0f;  // seconds of clip time
  float duration = 0.0f;    // seconds; 0 reaches the target on the first advance
  engine::ListenerList<> finishListeners;
  bool finished = false;
  float accumnulatedTime = 0.0f;  // clip time applied so far
  float timeMultipier = 1.0f;
  bool animateInUpdate = false;

  void onStart() override { startRoutine(doStart()); }
  void onUpdate() override;
  void advanceAnimation(float dt);
  void setTime(float newTime);

 private:
  engine::Routine doStart();
  engine::Routine doNotifyFinished();
  float timeAfter(float dt) const;
};

}  // namespace vandoly
