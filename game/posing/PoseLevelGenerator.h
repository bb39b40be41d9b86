#pragma once
// Builds an IK step's posing content from its step animation: poses the
// character at the target time and at the origin time, snapshots both poses,
// gives the character one guide point per wanted effector from the
// templates, orients their touch planes along the path from the origin pose
// to the target pose and places the IK progress that measures the remaining
// distance to the target pose.
//
// Produced for each IK component (no PoseGenerationObjectProvider present):
//   "Generated for: <IK object>" (inactive), under this object, with the
//     touch arbitration and a ProgressProviderContainer
//     "IKProgressProvider"          the IKProgressProvider
//       "Target Orientation"        the target snapshot
//     one guide point per wanted effector, named as its template
// With a provider on this object or a direct child, its prepared objects are
// used instead and only its guide points of wanted effectors are activated.
//
// The character is posed by hand with its IK off; it is left in the origin
// pose with the IK on. With avoidWaiting (the run-time use) every stage runs
// without a frame passing; otherwise frames pass between the stages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace engine {
class Animator;
class BipedIK;
}  // namespace engine

namespace vandoly {

class IKBoneOrientationCache;
class IKGuidePoint;
class IKGuidePointTouchPlaneConfigurator;
class IKProgressProvider;
class PoseGenerationObjectProvider;
class Step;

class PoseLevelGenerator : public Generator {
 public:
  static constexpr const char* kNotPlayingError = "You can only generate pose level while in Play mode.";
  static constexpr const char* kContainerPrefix = "Generated for: ";

  // ---- fields ----
  std::vector<engine::Ref<IKGuidePoint>> templateGuidePoints;  // one per effector
  float originalPoseNormalizedTime = 0.0f;  // step-local time of the origin pose
  float targetPoseNormalizedTime = 0.0f;    // step-local time of the target pose
  std::string targetPose;                   // the step animation's name
  std::vector<engine::BipedEffector> types;  // effectors with guide points and measures; empty = all
  engine::Ref<engine::Transform> optionalOriginTransform;
  engine::Ref<engine::Transform> optionalTargetTransform;  // where the character stands in the target pose
  bool fluid = false;
  bool fadeTargetTime = false;
  bool measureUsingCrossLine = false;  // handed to the progress provider
  engine::Ref<engine::BipedIK> ik;     // none = every full-body IK under the level
  engine::Ref<Step> step;              // whose animation is sampled
  bool avoidWaiting = false;           // every stage at once

  void generate() override;
  void clearGenerated() override {}
  virtual engine::Routine doGenerate();

 protected:
  // Objects a generation uses instead of making its own; what is left
  // empty is made.
  struct Prepared {
    engine::SceneObject* container = nullptr;
    IKBoneOrientationCache* target = nullptr;
    IKBoneOrientationCache* origin = nullptr;
    IKGuidePointTouchPlaneConfigurator* planes = nullptr;
    IKProgressProvider* progress = nullptr;
    // Set: these guide points are woken instead of instantiating templates.
    const std::vector<engine::Ref<IKGuidePoint>>* guidePoints = nullptr;
    // The origin snapshot and the plane configurator outlive the generation.
    bool keepHelpers = false;
  };

  template <typename T>
  static T* componentOf(engine::SceneObject* o) {
    return o ? o->getComponent<T>() : nullptr;
  }
  bool wants(engine::BipedEffector type) const;
  // Waits `frames` frames unless avoidWaiting.
  engine::Routine pause(int frames);
  // Poses the character by hand at a step time.
  void poseAt(engine::Animator* animator, float stepTime);
  std::vector<engine::BipedIK*> solversToPose();
  static Prepared preparedBy(PoseGenerationObjectProvider* provider);
  engine::Routine generateFor(engine::BipedIK& solver, Prepared prepared);
  engine::SceneObject* newContainer(engine::BipedIK& solver);
  // A new, empty snapshot object under `container`.
  IKBoneOrientationCache* newSnapshot(const char* name, engine::SceneObject& container);
  void instantiateGuidePoints(engine::SceneObject& container, engine::BipedIK& solver);
  IKProgressProvider* newProgressProvider(engine::SceneObject& container, IKBoneOrientationCache& target);
};

}  // namespace vandoly
