#pragma once
// Keeps a dragged ragdoll limb from being stretched away from its parent.
// On creation it splits the guide point's control point in two: the finger
// drags a new bare "TransformedControlPoint", and the former control point,
// which carries the jointed control body, becomes the transformed control
// point that actually pulls the limb.
//
// The dragged point stays within kMaxDragDistance of the limb. While held,
// the pulling point closes a quarter of the remaining way to the dragged one
// each frame, but only while the limb is nearer its parent than 1.5 × its
// rest distance (measured at the first move) or the finger is behind the
// limb (back toward the parent): a limb at full stretch is not pulled
// further out. Released, the dragged point glides back onto the pulling one.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/ControlPointTransformation.h"

namespace vandoly {

class RagdollGuidePoint;

class ControlPointRagdollStretchingLimiter : public ControlPointTransformation {
 public:
  static constexpr float kMaxDragDistance = 1.5f;
  static constexpr float kStretchRatio = 1.5f;
  static constexpr float kFollowShare = 0.25f;
  static constexpr float kReleaseGlideSeconds = 0.25f;

  engine::Ref<RagdollGuidePoint> ragdollGuidePoint;
  float maxDistanceFromParentBone = 0.0f;
  engine::Ref<engine::Transform> bone;
  engine::Ref<engine::Transform> parentBone;
  bool initialized = false;
  bool behind = false;
  engine::TweenHandle tween;
  bool isTouchDown = false;

  void onCreate() override;
  void applyTransformation() override;
  void onUpdate() override;

  static bool isBehind(engine::Vec3 forward, engine::Vec3 toOther);

 private:
  void initialize(engine::Transform& dragged);
  void follow(engine::Transform& dragged);
};

}  // namespace vandoly
