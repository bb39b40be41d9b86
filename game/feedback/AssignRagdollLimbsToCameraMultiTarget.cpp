/*
 * Resolves muscle groups of a puppet to scene objects and gives them to the camera rig behind the
 * kept targets. Activation starts doAssign(), which may wait for the end of the frame and then
 * calls assign(); without a rig that call changes nothing.
 */
#include "game/feedback/AssignRagdollLimbsToCameraMultiTarget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/feedback/MainCameraRig.h"
#include "game/posing/PuppetUtils.h"

namespace vandoly {
namespace {

using Assigner = AssignRagdollLimbsToCameraMultiTarget;

const engine::TypeRegistration<Assigner, engine::Behaviour> registration(
    "AssignRagdollLimbsToCameraMultiTarget", [](auto& t) {
      t.field("limbs", &Assigner::limbs)
          .field("keepExistingTargets", &Assigner::keepExistingTargets)
          .field("puppet", &Assigner::puppet)
          .field("assignAtEndOfFrame", &Assigner::assignAtEndOfFrame);
    });

}  // namespace

void AssignRagdollLimbsToCameraMultiTarget::onActivate() { startRoutine(doAssign()); }

engine::Routine AssignRagdollLimbsToCameraMultiTarget::doAssign() {
  if (assignAtEndOfFrame) co_await engine::endOfFrame();
  assign();
}

void AssignRagdollLimbsToCameraMultiTarget::assign() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  std::vector<engine::Ref<engine::SceneObject>> list = MainCameraRig::keptTargets(*rig, keepExistingTargets);
  // Without a puppet the rig is still given a list, holding the kept targets only.
  if (const engine::RagdollPuppet* ragdoll = puppet.get()) {
    std::vector<engine::SceneObject*> found;
    // All groups share one vector, so the order of limbs is the order of the targets.
    for (const engine::MuscleGroup group : limbs) PuppetUtils::findLimbSceneObjects(*ragdoll, group, found);
    list.insert(list.end(), found.begin(), found.end());
  }
  rig->SetTargets(std::move(list));
}

}  // namespace vandoly
