/*
 * Moves a world object along a path held in screen space, so it heads for the same spot on the
 * display even while the camera moves. The start step projects the object's position, fixes the
 * end point and starts the shrink; the frame step advances the stored point and projects it back
 * into the world. That stored point, not the transform, is the state of the flight, so a position
 * set elsewhere is overwritten on the next frame.
 */
#include "game/ui/MoveToUiCanvasObject.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveToUiCanvasObject, engine::Behaviour> registration(
    "MoveToUiCanvasObject", [](auto& t) {
      t.field("uiSceneObject", &MoveToUiCanvasObject::uiSceneObject)
          .field("startScreenPosition", &MoveToUiCanvasObject::startScreenPosition)
          .field("endScreenPosition", &MoveToUiCanvasObject::endScreenPosition)
          .field("currentScreenPosition", &MoveToUiCanvasObject::currentScreenPosition)
          .field("worldCameraPlaneNormal", &MoveToUiCanvasObject::worldCameraPlaneNormal);
    });

constexpr float kEndX = 0.85f, kEndY = 0.9f;  // fractions of the screen
constexpr float kEndCloser = 5.0f;            // world units nearer the camera
constexpr float kSpeed = 3000.0f;             // screen units per second
constexpr float kEndScale = 0.65f;
constexpr float kScaleSeconds = 0.65f;

}  // namespace

void MoveToUiCanvasObject::onStart() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  worldCameraPlaneNormal = camera->transform().right();
  startScreenPosition = camera->worldToScreenPoint(transform().position());
  currentScreenPosition = startScreenPosition;
  // On a 1920 × 1080 screen with a start depth of 12 the end is (1632, 972, 7). The size is read
  // once, so a later resize does not move the goal.
  endScreenPosition = {kEndX * static_cast<float>(engine::Screen::width()),
                       kEndY * static_cast<float>(engine::Screen::height()), startScreenPosition.z - kEndCloser};
  engine::TransformTweens::scale(transform(), kEndScale, kScaleSeconds);
  flying_ = true;
}

void MoveToUiCanvasObject::onUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  // If the main camera goes missing during the flight, the point waits and later goes on from
  // where it was.
  if (!flying_ || !camera) return;
  // Flying never ends: once the point has arrived it stays there, and the object is still placed
  // under it every frame.
  currentScreenPosition =
      engine::math::moveTowards(currentScreenPosition, endScreenPosition, kSpeed * engine::Time::deltaTime());
  transform().setPosition(camera->screenToWorldPoint(currentScreenPosition));
}

}  // namespace vandoly
