/*
 * Finds the rig once on start and adds to its Yaw on each update; if no camera or rig is found,
 * the reference stays empty and updates do nothing.
 */
#include "game/feedback/RotateYawConstantly.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RotateYawConstantly, engine::Behaviour> registration("RotateYawConstantly", [](auto& t) {
  t.field("speed", &RotateYawConstantly::speed).field("optionalCamera", &RotateYawConstantly::optionalCamera);
});

}  // namespace

void RotateYawConstantly::onStart() {
  engine::Camera* camera = optionalCamera ? optionalCamera.get() : engine::Camera::main();
  if (camera) cameraMultiTarget = camera->getComponent<CameraMultiTarget>();
}

void RotateYawConstantly::onUpdate() {
  // Scaling by frame time keeps the turn independent of frame rate: at speed 90, a 0.02 second
  // frame adds 1.8 degrees.
  if (cameraMultiTarget) cameraMultiTarget->Yaw += speed * engine::Time::deltaTime();
}

}  // namespace vandoly
