/*
 * Rebuilds the object list of the preset beside it from the step point's guide points and then
 * applies the preset. Each guide point's limb is looked up as a bone on the puppet's target
 * animator.
 */
#include "game/feedback/CameraWithLimbsRagdollStepPointConfiguration.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/posing/PuppetUtils.h"
#include "game/posing/RagdollGuidePoint.h"

namespace vandoly {

void CameraWithLimbsRagdollStepPointConfiguration::postconfigure(RagdollStepPoint& stepPoint) {
  auto* preset = getComponent<CameraMultiTargetDefinition>();
  const engine::Animator* animator = stepPoint.puppet ? stepPoint.puppet->targetAnimator.get() : nullptr;
  // Checked before the clear below, so a step point without a puppet or animator leaves the
  // preset's list intact.
  if (!preset || !animator) return;
  preset->cameraSceneObjects.clear();
  for (const auto& guidePoint : stepPoint.guidePoints) {
    // Empty guide points, and limbs for which no bone is found, are left out.
    if (!guidePoint) continue;
    if (engine::Transform* bone = PuppetUtils::getLimb(*animator, guidePoint->limb)) {
      preset->cameraSceneObjects.emplace_back(&bone->object());
    }
  }
  // If no bone was found the list is empty, and the rig keeps its targets while still taking the
  // framing values.
  preset->assignToCamera();
}

namespace {
const engine::TypeRegistration<CameraWithLimbsRagdollStepPointConfiguration, RagdollStepPointConfiguration>
    registration("CameraWithLimbsRagdollStepPointConfiguration");
}  // namespace

}  // namespace vandoly
