/*
 * Blends two presets by a ratio, into the rig or into a third preset, and places the main camera
 * so that a given extent fills its view. The rig blend chooses its path by whether both presets
 * list the same objects; fadeTo on the rig carries state from one call to the next, set on one
 * path and cleared on the other. The placements combine the camera's pitch with a distance from
 * calculateLimits.
 */
#include "game/feedback/CameraUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/feedback/CameraFraming.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {
namespace {

constexpr float kDegToRad = 0.017453292f;

float mainCameraPitchRad(const engine::Camera& camera) {
  return engine::math::toEuler(camera.transform().rotation()).x * kDegToRad;
}

// The larger of the two limits of half the given extents.
float fillDistance(const engine::Camera& camera, float width, float height) {
  const engine::Vec2 limits = CameraUtils::calculateLimits(camera, width * 0.5f, height * 0.5f);
  // At the larger distance both extents fit; at the smaller one the other extent would spill out
  // of view.
  return std::max(limits.x, limits.y);
}

}  // namespace

void CameraUtils::blendCamera(float time, CameraMultiTargetDefinition& from, CameraMultiTargetDefinition& to) {
  CameraMultiTarget* rig = from.getCameraTarget();
  if (!rig) return;
  const float ratio = engine::math::clamp01(time);
  // The comparison includes order: the same objects listed in a different order count as different
  // and take the fade path.
  if (from.cameraSceneObjects != to.cameraSceneObjects) {
    if (ratio >= 1.0f) {
      to.assignToCamera();
      return;
    }
    from.assignToCamera();
    rig->fadeTo = &to;
    rig->fadeTime = ratio;
    return;
  }
  // An empty list means "keep the rig's targets", as when a preset is applied.
  if (!from.cameraSceneObjects.empty()) rig->SetTargets(from.cameraSceneObjects);
  // This framing has no field of view in it, hence the separate blend at the end.
  CameraFraming::lerp(CameraFraming::of(from), CameraFraming::of(to), ratio).applyTo(*rig);
  // Ends a fade left by an earlier call with presets of different objects, which would otherwise
  // stay set over the values just written.
  rig->fadeTo = nullptr;
  // A stored 0 means the default of 60, so both ends are resolved before blending: 0 to 40 at
  // ratio 0.5 gives 50, where the raw values would give 20.
  const float nf = rig->normalizeFieldOfView(from.fieldOfView);
  const float nt = rig->normalizeFieldOfView(to.fieldOfView);
  rig->FieldOfView = nf + (nt - nf) * ratio;
}

void CameraUtils::blendCamera(float time, const CameraMultiTargetDefinition& from,
                              const CameraMultiTargetDefinition& to, CameraMultiTargetDefinition& current) {
  CameraFraming::lerp(CameraFraming::of(from), CameraFraming::of(to), engine::math::clamp01(time)).applyTo(current);
}

void CameraUtils::orientToFaceObject(engine::Transform& toOrient, const engine::Transform& fromObject,
                                     const engine::Transform& toObject, float distance) {
  const engine::Vec3 forward = engine::math::normalized(toObject.position() - fromObject.position());
  // The distance is not limited by the gap: 5 units toward an object 2 units away ends 3 units
  // beyond it.
  toOrient.setPosition(fromObject.position() + forward * distance);
  toOrient.setRotation(engine::math::lookRotation(forward, engine::kUp));
}

engine::Vec2 CameraUtils::calculateLimits(const engine::Camera& aCam, float width, float height) {
  // Half the vertical angle. At 60 degrees t is 0.577, so a half height of 1 needs a distance of
  // 1.73; at an aspect of 2 a half width of 1 needs 0.87.
  const float t = std::tan(aCam.fieldOfView * kDegToRad * 0.5f);
  return {width / (t * aCam.aspect()), height / t};
}

engine::Vec3 CameraUtils::getCameraPositionForBounds(float width, float height) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vec3(0.0f);
  const float m = fillDistance(*camera, width, height);
  const float a = mainCameraPitchRad(*camera);
  // Backs away from the origin along the pitched view axis: a distance of 10 at a pitch of 30
  // degrees gives (0, 5, -8.66).
  return {0.0f, m * std::sin(a), -m * std::cos(a)};
}

void CameraUtils::cameraToPlaneParallelToCameraPlane(float width, float height) {
  if (engine::Camera* camera = engine::Camera::main())
    camera->transform().setPosition(getCameraPositionForBounds(width, height));
}

void CameraUtils::cameraToBounds(const engine::Bounds& bounds) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 size = bounds.size();
  const engine::Vec3 centre = bounds.center;
  const float m = fillDistance(*camera, size.x, size.y);
  const float c = std::tan(mainCameraPitchRad(*camera));
  // Here the distance is the depth along z, and the height makes up for the pitch: 10 at 30
  // degrees raises the camera 5.77 above the centre.
  camera->transform().setPosition({centre.x, centre.y + c * m, -m});
}

}  // namespace vandoly
