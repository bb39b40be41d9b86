#pragma once
// Keeps rotatedObject looking at `target`: at once, or with `smoothing` one
// damped step per tick from rest. Ticks every frame with EveryFrame, or at
// the end of every frame with EndOfFrame (a routine started on activation
// that ends once it finds the component switched off); PhysicsStep and
// AfterAnimation never tick.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class MaintainRotationToFaceTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> rotatedObject;
  engine::Ref<engine::Transform> target;
  CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::EveryFrame;
  float smoothing = 0.0f;  // seconds of smoothing time, 0 = none

  void onActivate() override;
  void onUpdate() override;
  void setTarget(engine::Transform* t) { target = t; }
  void tick();

 private:
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
