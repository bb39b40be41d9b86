#pragma once
// How far a character still is from the target pose of a step: the mean,
// over the measured effectors, of each effector's remaining distance to its
// target divided by its starting distance. The target snapshot sits below the
// provider. The measures are built at the end of the third frame after each
// activation, once the snapshot and the pose have settled; until then, and
// after a reset, the provider reports 1.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/timeline/ProgressProvider.h"

namespace engine {
class BipedIK;
class BipedIKEffector;
class Transform;
}  // namespace engine

namespace vandoly {

class GuidePoint;
class IKBoneOrientation;
class IKBoneOrientationCache;

class IKProgressProvider : public ProgressProvider {
 public:
  // One effector's measure; it also glides that effector, or a guide point's
  // control point, onto the target on autocompletion.
  struct OrientationProgress : std::enable_shared_from_this<OrientationProgress> {
    engine::Ref<IKBoneOrientation> orientation;  // the target
    engine::Ref<engine::BipedIK> ik;
    engine::Ref<engine::Transform> boneTransform;  // the live bone
    engine::Vec3 originalPositionNormal{0.0f};
    float originalPositionDistance = kMinimumStartingDistance;
    engine::Vec3 localPositionDeltaToRelativePivotOrientation{0.0f};
    bool measureRelativeToPivot = false;
    engine::Ref<engine::Transform> relativePivotTransform;
    engine::Ref<IKBoneOrientation> relativePivotOrientation;
    bool measureUsingEffector = false;
    float lastProgressDistanceToTarget = 0.0f;
    bool autocompleted = false;
    bool autocompleting = false;
    bool measureUsingCrossLine = false;
    engine::Ref<engine::Transform> measureUsingTransform;

    // Records the starting offset; called once when the measure is built.
    void start();
    // Remaining fraction; clamped to 0..1 except in pivot mode.
    float getProgress();
    engine::Vec3 getTargetPosition() const;
    void autocomplete(float duration);
    void autocomplete(float duration, engine::Transform& controlPoint);
    void reset() { autocompleted = autocompleting = false; }
    engine::BipedIKEffector* effector() const;

   private:
    engine::Vec3 measuredPoint() const;
    void finishGlideAfter(float duration);
  };

  // A bone that starts closer than this counts against it, so a tiny start
  // offset cannot make the measure jump.
  static constexpr float kMinimumStartingDistance = 0.25f;
  using UpdateType = CameraMultiTarget::UpdateType;

  // ---- fields ----
  engine::Ref<IKBoneOrientationCache> orientationCache;
  std::vector<engine::BipedEffector> types;  // empty: every IK guide point beside the provider
  std::vector<std::shared_ptr<OrientationProgress>> orientationProgreses;
  float lastProgress = 1.0f;
  bool measureOrientationRelativeToBody = false;
  engine::Ref<engine::Transform> bodyBoneTransform;
  engine::Ref<IKBoneOrientation> cachedBodyOrientation;
  bool autoAssignToParentCompositeProvider = false;
  bool measureUsingEffectors = false;
  bool measureUsingControlPoints = false;
  bool initialized = false;
  UpdateType updateType = UpdateType::EndOfFrame;
  bool progressRequested = false;
  bool measureUsingCrossLine = false;
  std::map<engine::BipedEffector, engine::Ref<GuidePoint>> guidePointMap;

  void onCreate() override;
  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onLateUpdate() override;

  float getProgress() override;
  void reset() override;
  std::shared_ptr<OrientationProgress> findOrientationProgress(engine::BipedEffector type) const;
  IKBoneOrientationCache* getOrientationCache();
  void autocomplete(float duration);
  void tick();

 private:
  engine::Routine initializeAndTick();
  void buildMeasures();
  void tickIn(UpdateType phase);
  void followBodyBone();
};

}  // namespace vandoly
