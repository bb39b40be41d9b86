#pragma once
// Remaining distance of `movedObject` to `target`, relative to the distance
// when the scene had settled after the start: 1 at the starting distance (and
// until the start has settled), 0 at the target or within leniencyDistance.
// Clamped to 0..1. Measured in the phase `updateType` names.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/timeline/IgnoredAxes.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class VicinityProgressProvider : public ProgressProvider {
 public:
  using UpdateType = CameraMultiTarget::UpdateType;

  float originalDistanceFromTarget = 0.0f;  // run-time: the settled starting distance
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> movedObject;
  bool ignoreXAxisDistance = false;
  bool ignoreYAxisDistance = false;
  bool ignoreZAxisDistance = false;
  float lastProgress = 1.0f;                   // run-time
  engine::Vec3 lastMovedObjectPosition{0.0f};  // run-time
  float leniencyDistance = 0.0f;               // units counted as reached
  float maxOriginalDistanceFromTarget = 0.0f;  // caps the starting distance; 0 = no cap
  UpdateType updateType = UpdateType::EveryFrame;
  bool initialized = false;  // run-time

  void onStart() override;
  void onFixedUpdate() override { tickIn(UpdateType::PhysicsStep); }
  void onUpdate() override { tickIn(UpdateType::EveryFrame); }
  void onLateUpdate() override { tickIn(UpdateType::AfterAnimation); }
  float getProgress() override;

  // The target's position, each ignored axis taken from the moved object:
  // where guide points snap or tween to.
  engine::Vec3 getTargetPosition() const;

 private:
  IgnoredAxes ignoredAxes() const { return {ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance}; }
  float distance();
  void tick();
  void tickIn(UpdateType phase) {
    if (updateType == phase) tick();
  }
  engine::Routine doStart();
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
