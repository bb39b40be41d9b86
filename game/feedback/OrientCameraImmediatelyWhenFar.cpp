/*
 * Compares the camera's position with the framing the rig computes, after one frame end, and snaps
 * the camera if the gap is too large.
 */
#include "game/feedback/OrientCameraImmediatelyWhenFar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<OrientCameraImmediatelyWhenFar, engine::Behaviour> registration(
    "OrientCameraImmediatelyWhenFar");

}  // namespace

void OrientCameraImmediatelyWhenFar::onStart() { startRoutine(doOrientWhenFar()); }

engine::Routine OrientCameraImmediatelyWhenFar::doOrientWhenFar() {
  co_await engine::endOfFrame();
  engine::Camera* camera = engine::Camera::main();
  CameraMultiTarget* rig = camera ? camera->getComponent<CameraMultiTarget>() : nullptr;
  // Without targets there is no framing to measure against.
  if (!rig || rig->GetTargets().empty()) co_return;
  const PositionAndRotation framing = rig->TargetPositionAndRotation();
  // A gap of exactly 40 leaves the camera to the rig; 41 snaps it.
  if (engine::math::distance(camera->transform().position(), framing.Position) > kFarDistance)
    rig->alignCameraImmediately();
}

}  // namespace vandoly
