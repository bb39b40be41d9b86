#pragma once
// The guide point that poses a character through one effector of its
// full-body solver. The finger drags the control point; the point writes it
// into the effector's targets, keeps it within reach of the bone the solver
// produced while it is held (a snapper on its object corrects the moves that
// stay within reach), lets it ride on the bone while it is idle, and
// measures the bone against the target pose through the step's IK progress
// provider. Close enough, it autocompletes: the control point glides onto
// the target pose and the limb follows.
//
// Start-up is staggered so every lookup finds its collaborator: the effector
// is resolved one frame after activation, the point initialises at the end of
// the third frame, and it looks up its measures at the end of the fifth,
// after the progress provider has built them.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/core/MathCodecs.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKProgressProvider.h"

namespace engine {
class BipedIK;
class BipedIKEffector;
}  // namespace engine

namespace vandoly {

class AccumulatedMovementProgressProvider;
class ControlPointTransformation;
class IKGuidePointSnapper;
class SceneObjectPlaceholder;

class IKGuidePoint : public GuidePoint {
 public:
  static constexpr float kReleaseGlideSeconds = 0.5f;
  static constexpr float kInitialGlideSeconds = 0.25f;
  // A limb this far from its bone after a move drags the body along.
  static constexpr float kPullBodyThreshold = 0.05f;

  // ---- fields ----
  engine::Ref<SceneObjectPlaceholder> ikPlaceholer;
  engine::Ref<engine::BipedIK> ik;
  engine::BipedEffector effectorType = engine::BipedEffector::Body;
  float positionWeight = 1.0f;
  float rotationWeight = 0.0f;
  engine::Vec3 positionOffset{0.0f};
  engine::Vec3 rotationOffset{0.0f};  // Euler degrees
  engine::Vec3 effectorPositionOffset{0.0f};
  float maxEffectorToBoneDistance = 1.0f;
  engine::Vec3 originalPosition{0.0f};
  float boundaryRadius = 0.0f;  // 0 = no sphere
  bool snapEffectorOrientationToAnimation = true;
  bool snapEffectorRotationToAnimation = false;
  std::vector<std::shared_ptr<IKProgressProvider::OrientationProgress>> orientationProgresses;
  bool syncEffectorWithControlPointOnUpdate = false;
  float touchDistanceToPointToMove = 0.0f;  // above 0: farther touch-downs are ignored
  engine::Ref<AccumulatedMovementProgressProvider> progresProvider;
  engine::Ease progressEase = engine::Ease::Linear;
  bool snapToSolutionOnAutocomplete = true;
  bool ignoreOriginalPositionY = false;
  float maxDistanceToTargetToPerformProgressEasing = 0.0f;  // 0 = ease the whole range
  bool movingToBone = false;
  engine::TweenHandle movingToBoneTween;
  bool allowSnapControlPointBackToBoneOnTouchUp = true;
  bool allowSnapControlPointBackEvenWhenSyncUpdate = false;
  engine::Vec3 deltaTouchStartPositionToControlPoint{0.0f};
  bool forceSnapControlPointBackToBoneOnInitialization = false;
  engine::Ref<IKGuidePointSnapper> snapper;  // the one on this object, found on activation
  engine::LayerMask impenetrableLayerMasks;  // empty: "Obstacle" and "Water", set on activation
  float impenetrableRaycastLength = 0.0f;
  engine::Ref<ControlPointTransformation> controlPointTransformation;
  bool avoidGoingBeyondLineStart = false;
  bool avoidGoingBeyondLineEnd = false;
  bool autocompletionCalled = false;
  float pullBodyDragRatio = 0.0f;
  engine::Ref<IKGuidePoint> pulledBodyBuidePoint;
  bool allowGreenColorBasedOnProgress = true;
  bool keepOrientedToCamera = false;

  // ---- the guide point protocol ----
  void onCreate() override;
  void onStart() override;
  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  float getGuidePointSpriteScaleForProgress(float progress) override;
  float getProgress() override;
  bool allowColoringGreenBasedOnProgress() override { return allowGreenColorBasedOnProgress; }
  bool autocomplete(float duration) override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  bool shouldForceUpdateSprite() override { return movingToBone; }
  engine::Vec3 snapToBounds(engine::Vec3 position) override;
  using GuidePoint::snapToBounds;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
  // Runs every frame; the variants extend it.
  virtual void perFrameUpdate();

  // ---- other operations ----
  engine::BipedIKEffector* effector() const;
  void reset();
  void poseToAnimation(bool waitForEndOfFrame);
  void refreshProgressOrientations();
  // The target of the best matching measure; zero without one.
  engine::Vec3 getTargetPosition() const;
  void makeEasy();
  void dragEffector(engine::Vec3 delta);
  void syncEffectorWithControlPoint();
  void setBoundaryRadius(float r) { boundaryRadius = r; }
  void setOriginalPosition(engine::Vec3 v) { originalPosition = v; }
  void moveOriginalPosition(engine::Vec3 by) { originalPosition += by; }
  void cancelMovingToBone();
  void syncControlPointWithEffector();
  // Starts the end-of-frame follow step onto the bone.
  virtual void syncControlPointWithBone();
  void doReset();
  // `position`, unless the ray from the control point toward it meets an
  // impenetrable layer: then the control point's height is kept, and also
  // its horizontal place when the level ray is blocked as well.
  engine::Vec3 rbSnapToBounds(engine::Vec3 position) const;
  // The bone the effector pulls; null before the solver has a rig.
  engine::Transform* bone() const;

 private:
  std::shared_ptr<IKProgressProvider::OrientationProgress> bestMatchingMeasure() const;
  // Axes the touch plane ignores take the value of originalPosition.
  engine::Vec3 keepIgnoredAxes(engine::Vec3 position) const;
  void glideBackToBone(float duration);
  void setCameraPausedByTouch(bool touched);
  engine::Routine activate();
  engine::Routine initialize(bool wait);
  engine::Routine findMeasures();
  engine::Routine checkReach(engine::Vec3 before);
  engine::Routine followBone();
  engine::Routine startGlideBack(float duration);
  engine::Routine resetOverFrames();
  engine::RoutineHandle findMeasuresRoutine_;
};

}  // namespace vandoly
