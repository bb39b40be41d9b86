// The components that turn or place objects relative to the main camera, and
// the camera toward an object.
#include <string>
#include <vector>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraKeepLookingAtObject.h"
#include "game/feedback/CameraUtils.h"
#include "game/feedback/CrossFadeOrientation.h"
#include "game/feedback/FaceCamera.h"
#include "game/feedback/KeepLightFacingAwayFromCamera.h"
#include "game/feedback/MainCameraRig.h"
#include "game/feedback/OrientInFrontOfCamera.h"
#include "game/feedback/OrientToCamera.h"
#include "game/feedback/OrientToFaceObjects.h"
#include "game/feedback/SyncTransformWithCamera.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

const TypeRegistration<FaceCamera, Behaviour> faceCameraType("FaceCamera", [](auto& t) {
  t.field("offset", &FaceCamera::offset)
      .field("continuous", &FaceCamera::continuous)
      .field("ignoredAxis", &FaceCamera::ignoredAxis)
      .field("originalEuler", &FaceCamera::originalEuler)
      .field("optionalRenderer", &FaceCamera::optionalRenderer);
});
const TypeRegistration<OrientToCamera, Behaviour> orientToCameraType("OrientToCamera", [](auto& t) {
  t.field("target", &OrientToCamera::target).field("offsetEulers", &OrientToCamera::offsetEulers);
});
const TypeRegistration<OrientInFrontOfCamera, Generator> inFrontType("OrientInFrontOfCamera", [](auto& t) {
  t.field("distanceFromCamera", &OrientInFrontOfCamera::distanceFromCamera)
      .field("target", &OrientInFrontOfCamera::target)
      .field("angleOffset", &OrientInFrontOfCamera::angleOffset)
      .operation("generate", &OrientInFrontOfCamera::generate);
});
const TypeRegistration<OrientToFaceObjects, Generator> faceObjectsType("OrientToFaceObjects", [](auto& t) {
  t.field("distanceFromCamera", &OrientToFaceObjects::distanceFromCamera)
      .field("targetToOrient", &OrientToFaceObjects::targetToOrient)
      .field("sourceObject", &OrientToFaceObjects::sourceObject)
      .field("targetObject", &OrientToFaceObjects::targetObject)
      .operation("generate", &OrientToFaceObjects::generate);
});
const TypeRegistration<CrossFadeOrientation, Behaviour> crossFadeType("CrossFadeOrientation", [](auto& t) {
  t.field("time", &CrossFadeOrientation::time)
      .field("fromOrientationOffset", &CrossFadeOrientation::fromOrientationOffset)
      .field("toOrientationOffset", &CrossFadeOrientation::toOrientationOffset)
      .field("transformToOrient", &CrossFadeOrientation::transformToOrient)
      .field("orientLocalSpace", &CrossFadeOrientation::orientLocalSpace)
      .operation("setTime", &CrossFadeOrientation::setTime);
});
const TypeRegistration<CameraKeepLookingAtObject, Behaviour> keepLookingType("CameraKeepLookingAtObject", [](auto& t) {
  t.field("focusedObject", &CameraKeepLookingAtObject::focusedObject)
      .field("speed", &CameraKeepLookingAtObject::speed)
      .field("duration", &CameraKeepLookingAtObject::duration)
      .field("cameraTarget", &CameraKeepLookingAtObject::cameraTarget);
});
const TypeRegistration<KeepLightFacingAwayFromCamera, Behaviour> lightType(
    "KeepLightFacingAwayFromCamera", [](auto& t) {
      t.field("light", &KeepLightFacingAwayFromCamera::light)
          .field("cameraMultiTarget", &KeepLightFacingAwayFromCamera::cameraMultiTarget);
    });
const TypeRegistration<SyncTransformWithCamera, SyncTransforms> syncType("SyncTransformWithCamera");

// Passed to the child search in CrossFadeOrientation::onActivate as its depth.
constexpr int kOrientationChildDepth = 1;

}  // namespace

// ---- FaceCamera ----

void FaceCamera::onStart() {
  // Must be read before face() overwrites the rotation, since the ignored axes take their angles
  // from here on every later turn.
  originalEuler = transform().eulerAngles();
  face();
}

void FaceCamera::onUpdate() {
  const engine::Renderer* renderer = optionalRenderer.get();
  // No linked renderer counts as visible; with one linked, the turn is skipped while it is not
  // visible. With continuous off, onUpdate leaves the rotation from onStart alone.
  if (continuous && (!renderer || renderer->isVisible())) face();
}

void FaceCamera::face() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // The look direction is broken into Euler angles so that single axes can be held back below.
  const engine::Vec3 look =
      engine::math::toEuler(engine::math::lookRotation(camera->transform().position() - transform().position()));
  // The offset is added to ignored axes as well. With y ignored, originalEuler (0, 30, 0), look
  // (10, 80, 0) and offset (0, 5, 0), the result is (10, 35, 0).
  const engine::Vec3 angles(ignoredAxis.x ? originalEuler.x : look.x, ignoredAxis.y ? originalEuler.y : look.y,
                            ignoredAxis.z ? originalEuler.z : look.z);
  transform().setEulerAngles(angles + offset);
}

// ---- OrientToCamera, OrientInFrontOfCamera, OrientToFaceObjects ----

void OrientToCamera::onActivate() {
  const engine::Camera* camera = engine::Camera::main();
  // The offset is multiplied on the right, so it turns the target about the axes it has after
  // taking the camera's rotation, not about the world's.
  if (camera && target) target->setRotation(camera->transform().rotation() * engine::math::fromEuler(offsetEulers));
}

engine::Routine OrientInFrontOfCamera::doOrientAtEndOfFrame() {
  // Waiting here means the camera's pose is read at the frame end, not when generate was called.
  co_await engine::endOfFrame();
  orient();
}

void OrientInFrontOfCamera::orient() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !target) return;
  const engine::Transform& view = camera->transform();
  // Overwrites the world position on each call, so repeated calls do not add up: at distance 5 the
  // target is 5 units along the view direction each time.
  target->setPosition(view.position() + view.forward() * distanceFromCamera);
  // angleOffset acts in the frame already turned to the camera's right axis, so swapping the two
  // factors would turn the target about world axes instead.
  target->setRotation(engine::math::lookRotation(view.right()) * engine::math::fromEuler(angleOffset));
}

engine::Routine OrientToFaceObjects::doOrientAtEndOfFrame() {
  co_await engine::endOfFrame();
  orient();
}

void OrientToFaceObjects::orient() {
  // The three references are dereferenced for the call, so one missing link leaves the object
  // where it is.
  if (targetToOrient && sourceObject && targetObject)
    CameraUtils::orientToFaceObject(*targetToOrient, *sourceObject, *targetObject, distanceFromCamera);
}

// ---- CrossFadeOrientation ----

void CrossFadeOrientation::onActivate() {
  // Both lookups overwrite whatever was linked in these fields. If either child is not found,
  // setTime still records its ratio but moves nothing.
  fromOrientationOffset =
      TransformUtils::find<engine::Transform>(&transform(), "FromOrientation", kOrientationChildDepth);
  toOrientationOffset = TransformUtils::find<engine::Transform>(&transform(), "ToOrientation", kOrientationChildDepth);
}

void CrossFadeOrientation::setTime(float ratio) {
  // The ratio is stored as given and clamped just for the blend: 1.3 stays 1.3 in `time`, while
  // the object stands exactly at the `to` pose.
  time = ratio;
  engine::Transform* moved = transformToOrient.get();
  const engine::Transform* from = fromOrientationOffset.get();
  const engine::Transform* to = toOrientationOffset.get();
  if (!moved || !from || !to) return;
  const float t = engine::math::clamp01(ratio);
  // Local poses are relative to each transform's own parent, so this branch applies the markers'
  // local values unchanged under the moved object's parent. The other branch blends world poses
  // and matches the markers wherever the object hangs.
  if (orientLocalSpace) {
    moved->setLocalPosition(engine::math::lerp(from->localPosition(), to->localPosition(), t));
    // nlerp blends and renormalises: the end poses are exact, but the turning speed between them
    // is not quite even.
    moved->setLocalRotation(engine::math::nlerp(from->localRotation(), to->localRotation(), t));
  } else {
    moved->setPosition(engine::math::lerp(from->position(), to->position(), t));
    moved->setRotation(engine::math::nlerp(from->rotation(), to->rotation(), t));
  }
}

// ---- CameraKeepLookingAtObject ----

void CameraKeepLookingAtObject::onStart() {
  // The rig is stored so that onDeactivate can switch the same one on again, and disabled because
  // it would otherwise steer the camera against onUpdate.
  cameraTarget = MainCameraRig::find();
  if (CameraMultiTarget* rig = cameraTarget.get()) rig->setEnabled(false);
  // Destroys this component, not its object. With a duration of 0 or less nothing is scheduled,
  // and the hold lasts until something else ends it.
  if (duration > 0.0f) engine::destroy(this, duration);
}

void CameraKeepLookingAtObject::onUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !focusedObject) return;
  engine::Transform& view = camera->transform();
  // Only the rotation is driven; the camera stays where it was when the rig was switched off,
  // unless other code moves it.
  const engine::Quat look = engine::math::lookRotation(focusedObject->position() - view.position());
  // Covers a share of the remaining angle each frame, so the turn slows as it closes in. At speed
  // 2 and a 0.02 s frame the share is 0.04: from 90 degrees away it turns 3.6 degrees, then about
  // 3.5.
  view.setRotation(engine::math::slerp(view.rotation(), look, speed * engine::Time::deltaTime()));
}

void CameraKeepLookingAtObject::onDeactivate() {
  if (CameraMultiTarget* rig = cameraTarget.get()) rig->setEnabled(true);
}

// ---- KeepLightFacingAwayFromCamera ----

void KeepLightFacingAwayFromCamera::onCreate() { cameraMultiTarget = MainCameraRig::find(); }

void KeepLightFacingAwayFromCamera::onUpdate() {
  const CameraMultiTarget* rig = cameraMultiTarget.get();
  if (!rig || !light) return;
  engine::Transform& t = light->transform();
  const engine::Vec3 own = t.eulerAngles();
  // Replaces the yaw and keeps the light's own pitch and roll: angles (50, 10, 0) with the rig at
  // Yaw 120 become (50, 120, 0).
  t.setRotation(engine::math::fromEuler(own.x, rig->Yaw, own.z));
}

// ---- SyncTransformWithCamera ----

engine::Camera* SyncTransformWithCamera::findSceneCamera() {
  // Looks at the scene's root objects alone, not their children. The first camera found is kept
  // until a root with "Main" in its name replaces it; among several such roots the last wins.
  // Roots "Overlay", "Main Camera" and "Extra", each with a camera, give the one on "Main Camera".
  engine::Camera* chosen = nullptr;
  for (engine::SceneObject* root : engine::activeSceneRoots()) {
    engine::Camera* camera = root->getComponent<engine::Camera>();
    if (!camera) continue;
    if (!chosen || root->name().find("Main") != std::string::npos) chosen = camera;
  }
  return chosen;
}

void SyncTransformWithCamera::onActivate() {
  // The direction is camera to object: this transform is the receiving end, the camera's the
  // source.
  to = &transform();
  engine::Camera* camera = findSceneCamera();
  if (!camera) {
    engine::Log::error("Main camera not found on scene, using fall back but fix it!");
    camera = engine::Camera::main();
  }
  // The fallback can be null too, in which case `from` is cleared rather than left on a camera
  // from an earlier activation.
  from = camera ? &camera->transform() : nullptr;
}

}  // namespace vandoly
