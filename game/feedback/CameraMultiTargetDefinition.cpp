/*
 * Carries a camera preset to the rig and back. assignTo either copies the framing at once or
 * starts a tween that writes blended values into the rig's public fields, which the rig's own
 * ticks then turn into motion; the preset's objects are handed over in both cases. The save
 * operations go the other way and read the rig into the preset. On start, placeholders are swapped
 * before the preset may be assigned, because the rig gets a copy of the object list.
 */
#include "game/feedback/CameraMultiTargetDefinition.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraFraming.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraObject.h"

namespace vandoly {
namespace {

using Definition = CameraMultiTargetDefinition;

const engine::TypeRegistration<Definition, engine::Behaviour> registration("CameraMultiTargetDefinition", [](auto& t) {
  t.field("pitch", &Definition::pitch)
      .field("yaw", &Definition::yaw)
      .field("roll", &Definition::roll)
      .field("paddingLeft", &Definition::paddingLeft)
      .field("paddingRight", &Definition::paddingRight)
      .field("paddingUp", &Definition::paddingUp)
      .field("paddingDown", &Definition::paddingDown)
      .field("fieldOfView", &Definition::fieldOfView)
      .field("moveSmoothTime", &Definition::moveSmoothTime)
      .field("cameraSceneObjects", &Definition::cameraSceneObjects)
      .field("assignOnStart", &Definition::assignOnStart)
      .field("orientCameraImmediatelyWhenAssigned", &Definition::orientCameraImmediatelyWhenAssigned)
      .field("killTweenOnDisable", &Definition::killTweenOnDisable)
      .field("optionalCamera", &Definition::optionalCamera)
      .field("smoothTransitionDuration", &Definition::smoothTransitionDuration)
      .field("currentTransitionRatio", &Definition::currentTransitionRatio)
      .operation("assignToCamera", &Definition::assignToCamera)
      .operation("saveCurrentCameraState", &Definition::saveCurrentCameraState)
      .operation("saveCameraSceneObjects", &Definition::saveCameraSceneObjects)
      .operation("findChildCameraObjects", &Definition::findChildCameraObjects)
      .operation("orientCameraInEditor", &Definition::orientCameraInEditor);
});

// How deep findChildCameraObjects looks below the preset.
constexpr int kCameraObjectDepth = 5;

}  // namespace

// May return null when there is neither an own camera nor a main one; the callers here check for
// that.
engine::Camera* CameraMultiTargetDefinition::getCamera() const {
  if (engine::Camera* own = optionalCamera.get()) return own;
  return engine::Camera::main();
}

CameraMultiTarget* CameraMultiTargetDefinition::getCameraTarget() const {
  engine::Camera* camera = getCamera();
  return camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr;
}

void CameraMultiTargetDefinition::assignToCamera() { assignTo(getCameraTarget(), true); }

// A null rig is ignored, which lets assignToCamera pass on its lookup unchecked. The tween needs
// both a positive smoothTransitionDuration and the caller's consent.
void CameraMultiTargetDefinition::assignTo(CameraMultiTarget* cameraMultiTarget, bool respectSmoothTransition) {
  if (!cameraMultiTarget) return;
  CameraMultiTarget& rig = *cameraMultiTarget;
  // A fade left in place would keep pulling each tick toward the other preset.
  rig.fadeTo = nullptr;
  if (smoothTransitionDuration > 0.0f && respectSmoothTransition)
    startTransition(rig);
  else
    copyFramingTo(rig);
  // An empty list keeps the rig's present targets, so a preset can change just the angles and
  // paddings.
  if (!cameraSceneObjects.empty()) rig.SetTargets(cameraSceneObjects);
  // Comes last because the jump is framed from the rig's fields and targets as they stand at this
  // moment.
  if (orientCameraImmediatelyWhenAssigned) rig.alignCameraImmediately();
}

void CameraMultiTargetDefinition::copyFramingTo(CameraMultiTarget& rig) const {
  CameraFraming::of(*this).applyTo(rig);
  // Copied raw: a 0 stays 0 in the rig, which resolves it to its own default when it is used.
  rig.FieldOfView = fieldOfView;
}

// A transition already running is left to finish; the later one's steps win
// for the frames in which both step.
void CameraMultiTargetDefinition::startTransition(CameraMultiTarget& rig) {
  // Both ends are copied now, so later edits to the preset do not bend a running transition. All
  // eight values are written at each step and override what others wrote to them in between.
  // Angles blend as plain numbers: a yaw from 350 to 10 passes 180 halfway.
  const CameraFraming captured = CameraFraming::of(rig);
  const CameraFraming goal = CameraFraming::of(*this);
  const engine::Ref<CameraMultiTarget> target(&rig);
  currentTransitionRatio = 0.0f;
  tween = engine::Tweens::value(0.0f, 1.0f, smoothTransitionDuration, [this, captured, goal, target](float v) {
            currentTransitionRatio = v;
            // The rig is reached through a reference that is checked at each step, since it may go
            // away before the tween ends.
            if (CameraMultiTarget* live = target.get()) CameraFraming::lerp(captured, goal, v).applyTo(*live);
          }).setTarget(this);
}

// Without a rig the preset keeps its values. The object list is overwritten only when
// includeTargets is set.
void CameraMultiTargetDefinition::saveCurrentCameraState(bool includeTargets) {
  engine::Camera* camera = getCamera();
  CameraMultiTarget* rig = camera ? TransformUtils::find<CameraMultiTarget>(&camera->transform(), 1) : nullptr;
  if (!rig) return;
  CameraFraming::of(*rig).applyTo(*this);
  fieldOfView = rig->FieldOfView;
  if (includeTargets) cameraSceneObjects = rig->GetTargets();
}

// Goes one step: a placeholder's target is taken as it is, even if it carries a placeholder
// itself. Empty entries stay in the list.
void CameraMultiTargetDefinition::swapPlaceholders() {
  for (auto& entry : cameraSceneObjects) {
    engine::SceneObject* object = entry.get();
    if (!object) continue;
    if (auto* placeholder = object->getComponent<SceneObjectPlaceholder>()) entry = placeholder->target;
  }
}

// Changes the preset's list alone; the rig sees it at the next assignment. Duplicates are
// possible, and removeCameraObject takes out just the first match.
void CameraMultiTargetDefinition::addCameraObject(engine::SceneObject* object) { cameraSceneObjects.push_back(object); }

void CameraMultiTargetDefinition::removeCameraObject(engine::SceneObject* object) {
  auto it = std::find(cameraSceneObjects.begin(), cameraSceneObjects.end(), object);
  if (it != cameraSceneObjects.end()) cameraSceneObjects.erase(it);
}

void CameraMultiTargetDefinition::saveCameraSceneObjects() {
  if (CameraMultiTarget* rig = getCameraTarget()) cameraSceneObjects = rig->GetTargets();
}

// Copies framing, field of view and objects. The flags, optionalCamera, the transition settings
// and the tween are not carried over. The caller owns the copy, whose entries refer to the same
// objects.
std::unique_ptr<CameraMultiTargetDefinition> CameraMultiTargetDefinition::clone() const {
  auto copy = std::make_unique<CameraMultiTargetDefinition>();
  CameraFraming::of(*this).applyTo(*copy);
  copy->fieldOfView = fieldOfView;
  copy->cameraSceneObjects = cameraSceneObjects;
  return copy;
}

// Replaces the list even when no marker is found, which leaves it empty.
void CameraMultiTargetDefinition::findChildCameraObjects() {
  std::vector<CameraObject*> markers;
  TransformUtils::findAll<CameraObject>(transform(), markers, kCameraObjectDepth);
  std::vector<engine::Ref<engine::SceneObject>> found;
  for (CameraObject* marker : markers) found.emplace_back(&marker->object());
  cameraSceneObjects = std::move(found);
}

void CameraMultiTargetDefinition::orientCameraInEditor() {
  engine::Camera* camera = getCamera();
  CameraMultiTarget* rig = getCameraTarget();
  if (!camera || !rig) return;
  // Outside play the rig's onCreate sets no camera, so it is given one here.
  rig->setCamera(camera);
  assignTo(rig, false);
  // Framing an empty list throws, so the camera stays put, though the rig has already received the
  // angles and field of view.
  if (cameraSceneObjects.empty()) return;
  const PositionAndRotation pose = CameraMultiTarget::TargetPositionAndRotation(*camera, *this);
  camera->transform().setPosition(pose.Position);
  camera->transform().setRotation(pose.Rotation);
}

void CameraMultiTargetDefinition::onStart() {
  swapPlaceholders();
  if (assignOnStart) assignToCamera();
}

// Without killTweenOnDisable this leaves the tween alone, so a preset can be switched off without
// cutting its transition short.
void CameraMultiTargetDefinition::onDeactivate() {
  if (!killTweenOnDisable) return;
  tween.kill();
  tween.reset();
}

// Does not depend on killTweenOnDisable, because the tween's step writes currentTransitionRatio
// through `this`.
void CameraMultiTargetDefinition::onDestroy() { tween.kill(); }

}  // namespace vandoly
