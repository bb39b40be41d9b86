#pragma once
// Copies the followed object's movement onto the following one, per axis
// times `scale` (all 0 by default: nothing moves). Per axis a movement can
// be dropped by its direction seen from the follower: with the axis flagged
// in followedMustMoveOutwards a movement away from the follower is dropped,
// flagged in followedMustMoveTowards one that is not away. The first tick
// only remembers where the followed object is; after that, every tick copies
// the movement since the last, including what it made while this was off.
// Tick phases as SmoothFollowTransform's.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/common/FlagsVector3.h"
#include "game/components/SmoothFollowTransform.h"

namespace vandoly {

class FollowMovementDelta : public engine::Behaviour {
 public:
  using UpdateType = SmoothFollowTransform::UpdateType;

  engine::Ref<engine::Transform> followingObject;
  engine::Ref<engine::Transform> followedObject;
  FlagsVector3 followedMustMoveTowards;
  FlagsVector3 followedMustMoveOutwards;
  engine::Vec3 scale{0.0f};
  UpdateType updateType = UpdateType::EveryFrame;
  engine::Vec3 lastFollowedObjectPosition{0.0f};
  bool initialized = false;

  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onLateUpdate() override;

  void setUpdateType(UpdateType type) { updateType = type; }
  // Both strictly positive or both strictly negative.
  static bool isDirectionMatching(float a, float b) { return (a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f); }
  void tick();

 private:
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
