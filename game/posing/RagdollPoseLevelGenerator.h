#pragma once
// Builds a ragdoll step's posing content from its step animation, as the IK
// steps' generator does, but its guide points drag the limbs of the
// character's ragdoll puppet: each is a control body jointed to the body of
// the limb's muscle.
//
// Produced under this object (the step point), inactive, in
// `generatedSceneObject`:
//   the container (unnamed) with the touch arbitration and a
//   ProgressProviderContainer
//     one guide point per entry of `types`, named as the template
//     "IKProgressProvider"      measuring the control points (and the bones
//                               of effectors without a guide point)
//       "Target Orientation"    the target snapshot
//
// A limb the puppet has no muscle for (or a character without a puppet) gets
// no guide point, with one error naming the step point and the limb; its bone
// is measured instead. The character ends in the origin pose. With
// avoidWaiting (the run-time use) every stage runs without a frame passing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"
#include "game/posing/Limb.h"

namespace engine {
class Animator;
class RagdollPuppet;
}  // namespace engine

namespace vandoly {

class IKBoneOrientationCache;
class RagdollGuidePoint;
class Step;

class RagdollPoseLevelGenerator : public Generator {
 public:
  static constexpr int kPuppetSearchDepth = 2;

  // ---- fields ----
  engine::Ref<RagdollGuidePoint> templateGuidePoint;
  float originalPoseNormalizedTime = 0.0f;                 // step-local time of the origin pose
  float targetPoseNormalizedTime = 0.0f;                   // step-local time of the target pose
  std::vector<engine::BipedEffector> types;                // one guide point each, in order; empty: none
  engine::Ref<engine::Transform> optionalOriginTransform;  // not read
  engine::Ref<engine::Transform> optionalTargetTransform;  // where the character stands in the target pose
  bool measureUsingCrossLine = false;
  engine::Ref<Step> step;
  bool avoidWaiting = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> generatedSceneObject;

  void generate() override;
  void clearGenerated() override {}
  engine::Routine doGenerate();

 private:
  engine::Routine pause(int frames);
  void poseAt(float stepTime);
  IKBoneOrientationCache* newSnapshot(const char* name, engine::SceneObject& container);
  // The guide point of one limb, jointed to its muscle; null, with the
  // error logged, when the puppet has no body for it.
  RagdollGuidePoint* newGuidePoint(engine::SceneObject& container, engine::RagdollPuppet* puppet,
                                   engine::BipedEffector effector);
  void reportMissingLimb(Limb limb, const char* why) const;
};

}  // namespace vandoly
