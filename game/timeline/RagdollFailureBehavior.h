#pragma once
// The default failure of characters: the figure stumbles into its ragdoll
// (mapping 1, pins 0, weak muscles), is pushed along the hit normal, and the
// camera widens to keep the falling body in view. While the timeline runs
// back it blends into the animation again: mapping 1 − p, pins eased to 1.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "game/timeline/PlayerFailureBehavior.h"

namespace vandoly {

class RagdollFailureBehavior : public PlayerFailureBehavior {
 public:
  static constexpr float kKickImpulse = 200.0f;
  static constexpr float kCameraPaddingScale = 0.8f;

  std::string failAnimationTrigger = "StumbleBackwards";
  float muscleWeight = 0.1f;
  // Catches the ragdoll below the figure while it falls; gone on recovery.
  engine::Ref<engine::SceneObject> invisibleRescueGroundToPreventInfiniteFall;

  void fail(FailureContext& context) override;
  void setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration) override;
  virtual void kick(FailureContext& context);

 private:
  void removeRescueGround();
};

}  // namespace vandoly
