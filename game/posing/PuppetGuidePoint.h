#pragma once
// The ragdoll guide point of a character's puppet. While the finger holds it
// the puppet is unpinned (its pin weight at heldPinWeight, limp by default),
// so the dragged limb swings the whole figure. Released, the puppet stays
// unpinned until the control point is over the ground ("Water" layer) within
// impenetrableObstacleRaycastLength, then pins back to its animation over 1 s
// (unless allowRestoreToPuppet is off). While the puppet is not fully pinned,
// the animated character is kept with the ragdoll's hips (syncHips).
//
// Without a puppet above the limb, or an animator beside it, the point logs
// the error and drags the limb as a plain ragdoll guide point.
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/RagdollGuidePoint.h"

namespace engine {
class Animator;
class RagdollPuppet;
}  // namespace engine

namespace vandoly {

class PuppetGuidePoint : public RagdollGuidePoint {
 public:
  static constexpr float kRepinSeconds = 1.0f;
  static constexpr int kAnimatorSearchDepth = 5;
  static constexpr const char* kNoAnimatorError = "Animator expected but not found!";

  // ---- fields ----
  engine::Ref<engine::RagdollPuppet> puppet;  // the nearest one enclosing the limb body
  engine::Ref<engine::Animator> animator;
  engine::TweenHandle weightTween;
  engine::Vec3 originalDeltaFromRootBoneToAnimator{0.0f};
  engine::Ref<engine::Transform> hips;
  bool unpinned = false;
  engine::LayerMask groundLayerMasks;  // "Water", set at start
  bool allowRestoreToPuppet = true;
  float heldPinWeight = 0.0f;
  bool syncHips = true;

  void onStart() override;
  void onUpdate() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;

  void setUnpinned(bool b);
  bool isCollidingWithGround() const;

 private:
  engine::Routine unpinAtEndOfNextFrame();
};

}  // namespace vandoly
