// The simplest of the components that choose what the camera frames.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AddSceneObjectToCameraMultiTarget.h"
#include "game/feedback/AssignAllActiveAnimatorsToCameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/feedback/MainCameraRig.h"
#include "game/feedback/RemoveSceneObjectFromCameraDefinition.h"
#include "game/flow/Level.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

const TypeRegistration<AddSceneObjectToCameraMultiTarget, Behaviour> addType(
    "AddSceneObjectToCameraMultiTarget",
    [](auto& t) { t.field("sceneObjects", &AddSceneObjectToCameraMultiTarget::sceneObjects); });
const TypeRegistration<AssignAllActiveAnimatorsToCameraMultiTarget, Behaviour> animatorsType(
    "AssignAllActiveAnimatorsToCameraMultiTarget",
    [](auto& t) { t.field("keepExistingTargets", &AssignAllActiveAnimatorsToCameraMultiTarget::keepExistingTargets); });
const TypeRegistration<RemoveSceneObjectFromCameraDefinition, Behaviour> removeType(
    "RemoveSceneObjectFromCameraDefinition", [](auto& t) {
      using R = RemoveSceneObjectFromCameraDefinition;
      t.field("definition", &R::definition)
          .field("objectToRemove", &R::objectToRemove)
          .field("assignToCameraOnRemoval", &R::assignToCameraOnRemoval)
          .operation("remove", &R::remove);
    });

}  // namespace

// The rig is looked up on each activation, so nothing happens when there is none at that moment.
void AddSceneObjectToCameraMultiTarget::onActivate() {
  if (CameraMultiTarget* rig = MainCameraRig::find()) rig->AddTargets(sceneObjects);
}

// Builds the whole list first and hands it over in a single SetTargets call: the targets that
// keptTargets returns for the flag, then the object of each animator found below the enclosing
// level.
void AssignAllActiveAnimatorsToCameraMultiTarget::onActivate() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  std::vector<engine::Ref<engine::SceneObject>> list = MainCameraRig::keptTargets(*rig, keepExistingTargets);
  std::vector<engine::Animator*> animators;
  // Outside a level the search is skipped, but SetTargets still runs, with the kept targets alone.
  // The search goes no deeper than kCharacterDepth.
  if (const Level* level = TransformExtensions::findLevelParent(transform()))
    TransformUtils::findAll<engine::Animator>(level->transform(), animators, kCharacterDepth);
  for (engine::Animator* animator : animators) list.emplace_back(&animator->object());
  rig->SetTargets(std::move(list));
}

// Edits the preset rather than the rig; the camera is touched only when assignToCameraOnRemoval
// applies the preset afterwards.
void RemoveSceneObjectFromCameraDefinition::remove() {
  CameraMultiTargetDefinition* preset = definition.get();
  if (!preset) return;
  preset->removeCameraObject(objectToRemove.get());
  // The removal has to come first, because applying hands the preset's list to the rig as it
  // stands. If the removal emptied that list, the rig keeps its present targets, as an empty list
  // replaces nothing.
  if (assignToCameraOnRemoval) preset->assignToCamera();
}

}  // namespace vandoly
