/*
 * Builds a fresh target list for the camera rig and hands it over in one call. The list starts
 * with the targets that are kept, characters() supplies the transforms to search under, and
 * addSceneObjects() looks up the named bones below each of them. Activation and generate() both
 * end in findAndAssignLimbs(), which keeps no state between runs, so it can be repeated after
 * characters come or go.
 */
#include "game/feedback/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/common/TransformExtensions.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/MainCameraRig.h"
#include "game/flow/Level.h"

namespace vandoly {
namespace {

using Assigner = AssignAllActiveAnimatorLimbsToCameraMultiTarget;

const engine::TypeRegistration<Assigner, Generator> registration(
    "AssignAllActiveAnimatorLimbsToCameraMultiTarget", [](auto& t) {
      t.field("leftFootLimbName", &Assigner::leftFootLimbName)
          .field("rightFootLimbName", &Assigner::rightFootLimbName)
          .field("leftHandLimbName", &Assigner::leftHandLimbName)
          .field("rightHandLimbName", &Assigner::rightHandLimbName)
          .field("headName", &Assigner::headName)
          .field("keepExistingTargets", &Assigner::keepExistingTargets)
          .field("includeHead", &Assigner::includeHead)
          .field("waitUntilEndOfFrame", &Assigner::waitUntilEndOfFrame)
          .field("optionalAnimatorList", &Assigner::optionalAnimatorList)
          .operation("generate", &Assigner::generate)
          .operation("findAndAssignLimbs", &Assigner::findAndAssignLimbs);
    });

}  // namespace

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::onActivate() {
  if (waitUntilEndOfFrame)
    startRoutine(doAssignAtEndOfFrame());
  else
    findAndAssignLimbs();
}

engine::Routine AssignAllActiveAnimatorLimbsToCameraMultiTarget::doAssignAtEndOfFrame() {
  co_await engine::endOfFrame();
  findAndAssignLimbs();
}

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::findAndAssignLimbs() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  // Kept targets go in first so that the duplicate check in addSceneObjects() also sees them.
  std::vector<engine::Ref<engine::SceneObject>> list = MainCameraRig::keptTargets(*rig, keepExistingTargets);
  for (const engine::Transform* character : characters()) addSceneObjects(list, *character);
  // Runs even when no bone was found, which leaves the rig with the kept targets alone.
  rig->SetTargets(std::move(list));
}

std::vector<const engine::Transform*> AssignAllActiveAnimatorLimbsToCameraMultiTarget::characters() const {
  std::vector<const engine::Transform*> found;
  // One entry is enough to switch off the level search: a list holding only empty references
  // yields no characters at all.
  if (!optionalAnimatorList.empty()) {
    for (const auto& animator : optionalAnimatorList)
      if (animator) found.push_back(&animator->transform());
    return found;
  }
  const Level* level = TransformExtensions::findLevelParent(transform());
  if (!level) return found;
  std::vector<engine::Animator*> animators;
  TransformUtils::findAll<engine::Animator>(level->transform(), animators, kCharacterDepth);
  std::vector<engine::RagdollPuppet*> puppets;
  TransformUtils::findAll<engine::RagdollPuppet>(level->transform(), puppets, kCharacterDepth);
  // An object with both an animator and a puppet appears twice here; the second pass over it adds
  // nothing, as its bones are already listed.
  for (const engine::Animator* animator : animators) found.push_back(&animator->transform());
  for (const engine::RagdollPuppet* puppet : puppets) found.push_back(&puppet->transform());
  return found;
}

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::addSceneObjects(
    std::vector<engine::Ref<engine::SceneObject>>& list, const engine::Transform& character) const {
  std::vector<const std::string*> names = {&leftFootLimbName, &rightFootLimbName, &leftHandLimbName,
                                           &rightHandLimbName};
  if (includeHead) names.push_back(&headName);
  for (const std::string* name : names) {
    // A missing bone is skipped by itself, so the other limbs are still framed.
    engine::Transform* bone = TransformUtils::find<engine::Transform>(&character, *name, kBoneDepth);
    if (!bone) continue;
    engine::Ref<engine::SceneObject> object(&bone->object());
    // Two characters with four limbs each give eight entries; if one of those hands was a kept
    // target, the total is still eight.
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
  }
}

}  // namespace vandoly
