#pragma once
// Feeds a provider's value into an editor-wired float listener list, in the
// phase `updateType` names, whenever the value changed since the last tick:
// listeners get offset + eased(p) × multiplier (× the frame time with
// applyTimeScale, which also makes the next tick see a change).
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

using ProgressListenerEvent = engine::ListenerList<float>;

class ProgressListener : public engine::Behaviour {
 public:
  using UpdateType = CameraMultiTarget::UpdateType;

  ProgressListenerEvent listeners;
  engine::Ref<ProgressProvider> progressProvder;
  float lastProgress = -1.0f;
  float offset = 0.0f;
  float multiplier = 1.0f;
  engine::Ease ease = engine::Ease::Linear;
  UpdateType updateType = UpdateType::EveryFrame;
  bool applyTimeScale = false;

  void onActivate() override;
  void onFixedUpdate() override { tickIn(UpdateType::PhysicsStep); }
  void onUpdate() override { tickIn(UpdateType::EveryFrame); }
  void onLateUpdate() override { tickIn(UpdateType::AfterAnimation); }
  void tick();

 private:
  void tickIn(UpdateType phase) {
    if (updateType == phase) tick();
  }
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
