#pragma once
// The guide point that bends a chain of bones (a tail, a trunk, a rope, a
// prop's spine): the finger drags the control point, the chain's target
// follows it, and the control point stays within reach of the chain's tip.
// When the finger lifts the control point eases back onto the tip (on a
// touch line the chain follows the easing); while nobody touches it, it
// rides on the tip.
#include "engine/core/MathCodecs.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class Animator;
class FABRIKChain;
}  // namespace engine

namespace vandoly {

class FABRIKGuidePoint : public GuidePoint {
 public:
  static constexpr float kReleaseEaseSeconds = 0.5f;

  engine::Ref<engine::FABRIKChain> fabrik;
  float weight = 1.0f;  // the solver's position weight, set at initialisation
  engine::Vec3 positionOffset{0.0f};  // control point to the chain's target
  bool positionOffsetIsLocal = false;  // the offset is a direction in this point's axes
  float maxEffectorToBoneDistance = 1.0f;
  engine::Vec3 originalBasePosition{0.0f};  // run-time
  engine::Vec3 originalTipPosition{0.0f};   // run-time
  float boundaryRadius = 0.0f;
  bool snapEffectorOrientationToAnimation = true;
  bool syncEffectorWithControlPointOnUpdate = false;
  float touchDistanceToPointToMove = 0.0f;  // above 0: farther touch-downs are ignored
  bool movingToBone = false;                // run-time
  engine::TweenHandle movingToBoneTween;    // run-time
  bool allowSnapControlPointBackToBoneOnTouchUp = true;
  engine::Vec3 deltaTouchStartPositionToControlPoint{0.0f};  // run-time
  engine::Ref<engine::Transform> baseBone;  // run-time
  engine::Ref<engine::Transform> tipBone;   // run-time
  engine::Ref<engine::Animator> animator;   // run-time
  engine::LayerMask impenetrableLayerMasks;  // empty: "Obstacle" and "Water", set at start
  float impenetrableObstacleRaycastLength = 1.5f;
  bool ueGlobalEffectorPositioning = false;  // the target in world space, not relative to the base's start

  void onStart() override;
  float getGuidePointSpriteScaleForProgress(float progress) override;
  void onFixedUpdate() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  engine::Vec3 snapToBounds(engine::Vec3 position) override;
  using GuidePoint::snapToBounds;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
  void onUpdate() override { perFrameUpdate(); }
  virtual void perFrameUpdate();

  void setSyncEffectorWithControlPointOnUpdate(bool b) { syncEffectorWithControlPointOnUpdate = b; }
  void poseToAnimation();
  void setBoundaryRadius(float r) { boundaryRadius = r; }
  void syncControlPointWithEffector();
  void moveOriginalPosition(engine::Vec3 by) { originalTipPosition += by; }
  void setOriginalPosition(engine::Vec3 v) { originalTipPosition = v; }
  void cancelMovingToBone();
  void syncControlPointWithBone();
  // Writes the control point into the chain's target now.
  void syncEffectorWithControlPoint();
  void syncEffectorWithControlPointAtEndOfFrame();

 private:
  engine::Vec3 offset() const;
  bool syncsEveryFrame() const;
  engine::Vec3 tipOnPlane() const;
  engine::Routine initialize();
  engine::Routine easeBack(float duration);
  engine::Routine checkReach();
  engine::Routine followTip();
  engine::Routine syncAtEndOfFrame();
};

}  // namespace vandoly
