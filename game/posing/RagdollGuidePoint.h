#pragma once
// The guide point that drags one limb of a physics ragdoll. Its control
// point carries a rigid body whose configurable joint connects to the limb's
// body: the finger moves the control body (kinematic while held) and the
// joint drags the limb; physics does the rest. Released, the control body
// hangs on the limb (non-kinematic unless maintainKinematic).
//
// Every move is refused whole when an impenetrable layer ("Obstacle" and
// "Water" unless set) lies within impenetrableObstacleRaycastLength of the
// control point along it. With maxDistanceFromBone the point stays on a leash
// of that length to the limb's parent bone: a drag beyond it pulls the parent
// along, and a released point is pulled back onto the leash each fixed step.
//
// The point settles delayBeforeSnappingToLimb seconds after it starts: its
// object moves onto the control point (the axes of snapToOriginal onto the
// limb) and only then does it take touches. Progress, the circle's scale and
// autocompletion come from the RagdollGuidePointProgressProviderBehavior at
// or below it.
#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/common/FlagsVector3.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/Limb.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace vandoly {

class ControlPointTransformation;
class RagdollGuidePointProgressProviderBehavior;

class RagdollGuidePoint : public GuidePoint {
 public:
  static constexpr int kSearchDepth = 2;
  static constexpr float kReleaseGlideSeconds = 0.5f;
  // Share of the way a held control body is pulled onto its maintained axes each fixed step.
  static constexpr float kMaintainedAxesPull = 0.9f;

  // ---- fields ----
  engine::Ref<engine::Rigidbody> rb;  // the control body, found at start
  engine::Ref<engine::ConfigurableJoint> joint;
  engine::Vec3 originalPosition{0.0f};
  FlagsVector3 snapToOriginal;  // axes taken from the limb when settling
  FlagsVector3 maintainOriginalPositionWhenTouchDown;
  engine::Vec3 maintainedOriginalPositionOffset{0.0f};
  float touchDistanceToPointToMove = 0.0f;  // above 0: farther touch-downs are ignored
  engine::LayerMask impenetrableLayerMasks;
  engine::Ref<RagdollGuidePointProgressProviderBehavior> progressBehavior;
  float impenetrableObstacleRaycastLength = 1.5f;
  float massWhenTouchLifted = 0.0f;  // above 0: the control body's mass while released
  float originalMass = 0.0f;
  bool maintainKinematic = false;
  float delayBeforeSnappingToLimb = 0.5f;       // seconds
  float maxDistanceFromBone = 0.0f;             // 0 = no leash
  engine::Ref<engine::Transform> distanceBone;  // the limb's parent, set when settling
  engine::Ref<ControlPointTransformation> controlPointTransformation;
  Limb limb = Limb::Root;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  bool movingToBone = false;
  engine::TweenHandle movingToBoneTween;

  // ---- the guide point protocol ----
  void onStart() override;
  float getGuidePointSpriteScaleForProgress(float progress) override;
  float getProgress() override;
  bool autocomplete(float duration) override;
  void onFixedUpdate() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  void cancelTouch() override;
  engine::Vec3 snapToBounds(engine::Vec3 position) override;
  using GuidePoint::snapToBounds;
  bool canAutocomplete() override;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;

  // ---- other operations ----
  // `joint`, else the first configurable joint at or below the point.
  engine::ConfigurableJoint* getJoint();
  void snapControlPointToLimb();
  void updateMass();
  void cancelMovingToBone();
  // The limb's body (the joint's connected body), or null.
  engine::Rigidbody* limbBody() const;
  // The body the limb hangs on: the connected body of the limb body's own
  // joint (a ragdoll's bodies lie flat, side by side), else the limb body's
  // parent object; null without a limb.
  engine::Transform* limbParent() const;

 protected:
  // The axes of maintainOriginalPositionWhenTouchDown replaced by
  // originalPosition + maintainedOriginalPositionOffset.
  engine::Vec3 withMaintainedAxes(engine::Vec3 position) const;

 private:
  engine::Routine settle();
  engine::Routine glideOntoLine();
  bool obstacleInTheWay(engine::Vec3 position) const;
};

}  // namespace vandoly
