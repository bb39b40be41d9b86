/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices and the frustum planes, and keeps live cameras on the render system's list. Screen
 * conversions go through viewport space, and the viewport ones and the side planes share one
 * half-angle tangent and aspect, so picking, projecting and culling agree. Results are computed
 * from the current fields and transform at each call, with nothing cached. Drawing goes to the
 * installed backend, or else comes down to a clear of the target texture.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

const TypeRegistration<Camera, Component> registration("Camera", [](auto& t) {
  t.field("enabled", &Camera::enabled)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask)
      .field("depth", &Camera::depth)
      .field("targetTexture", &Camera::targetTexture)
      .operation("render", &Camera::render);
});

// A point on the camera plane itself has no projection; it is taken as just
// in front of it rather than dividing by zero.
float nonZeroDepth(float z) {
  // The sign survives: -1e-9 becomes -1e-7, while 0 and 1e-9 become 1e-7, so a point barely behind
  // the plane still projects as one behind it.
  constexpr float kTiny = 1e-7f;
  return std::fabs(z) < kTiny ? (z < 0.0f ? -kTiny : kTiny) : z;
}

// The distance is chosen so that dot(normal, p) + distance is 0 on the plane and positive on the
// side the normal points to. Normal (0, 0, 2) through (0, 0, 3) gives normal (0, 0, 1) and
// distance -3.
Plane planeThrough(const Vec3& normal, const Vec3& point) {
  Plane p;
  p.normal = math::normalized(normal);
  p.distance = -math::dot(p.normal, point);
  return p;
}

}  // namespace

Camera* Camera::main() {
  RenderSystem* system = RenderSystem::current();
  if (!system) return nullptr;
  for (Camera* camera : system->cameras())
    if (camera->enabled && camera->object().compareTag("MainCamera")) return camera;
  return nullptr;
}

// The result is a snapshot of unowned pointers, so the caller can go through it while cameras join
// or leave the system's own list.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (RenderSystem* system = RenderSystem::current())
    for (Camera* camera : system->cameras())
      if (camera->enabled) out.push_back(camera);
  return out;
}

// `enabled` plays no part in being listed; main() and allCameras() test it at each call, so
// toggling it needs no re-registration.
void Camera::onActivate() {
  if (RenderSystem* system = RenderSystem::current()) system->addCamera(*this);
}

void Camera::onDeactivate() {
  if (RenderSystem* system = RenderSystem::existing()) system->removeCamera(*this);
}

// An override of 0 means automatic. The casts come before the division, as 1920 / 1080 in integers
// would give 1 instead of 1.78.
float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::setAspect(float aspect) { aspectOverride_ = aspect > 0.0f ? aspect : 0.0f; }

int Camera::pixelWidth() const {
  const RenderTexture* target = targetTexture.get();
  return target ? target->width() : Screen::width();
}

int Camera::pixelHeight() const {
  const RenderTexture* target = targetTexture.get();
  return target ? target->height() : Screen::height();
}

// Half of 180 degrees has no finite tangent, and an angle of 0 would make the view's half height
// 0, which worldToViewportPoint() divides by.
float Camera::safeFieldOfView() const { return math::clamp(fieldOfView, 1e-5f, 179.0f); }
// A near distance of 0 would put the start of viewportPointToRay() on the eye and leave its ray
// without a direction.
float Camera::safeNear() const { return std::max(nearClipPlane, 1e-5f); }
float Camera::tanHalfFieldOfView() const { return std::tan(safeFieldOfView() * 0.5f * math::kDegToRad); }

Mat4 Camera::worldToCameraMatrix() const {
  // Only position and rotation go in, so scaling the camera's object does not alter the view.
  return math::worldToCamera(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
  return math::perspective(safeFieldOfView(), aspect(), safeNear(), farClipPlane);
}

// With a 90 degree field of view and aspect 2, the camera-space point (2, 1, 2) has half height 2
// and half width 4, giving (0.75, 0.75, 2). Behind the camera the half sizes turn negative and x
// and y come out mirrored, so callers must look at the sign of z, which is returned unadjusted.
Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec3 view = math::multiplyPoint3x4(worldToCameraMatrix(), world);
  const float z = nonZeroDepth(view.z);
  const float halfHeight = tanHalfFieldOfView() * z;
  const float halfWidth = halfHeight * aspect();
  return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

// Undoes worldToViewportPoint(): in the same view (0.75, 0.75, 2) goes back to camera-space (2, 1,
// 2). At z = 0 both half sizes are 0, so any x and y give the camera's own position.
Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
  const float halfHeight = tanHalfFieldOfView() * viewport.z;
  const float halfWidth = halfHeight * aspect();
  const Vec3 view{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
  return transform().position() + transform().rotation() * view;
}

Vec3 Camera::viewportToScreenPoint(const Vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::screenToViewportPoint(const Vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(const Vec3& viewport) const {
  const Vec3 onNear = viewportToWorldPoint({viewport.x, viewport.y, safeNear()});
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::screenPointToRay(const Vec3& screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

// The side planes pass through the eye; in camera space the left one is
// x = -z tan(fov/2) aspect, so its inward normal is (1, 0, tan(fov/2) aspect).
std::array<Plane, 6> Camera::frustumPlanes() const {
  const Vec3 eye = transform().position();
  const Quat turn = transform().rotation();
  const float t = tanHalfFieldOfView();
  const float ta = t * aspect();
  const Vec3 forward = turn * kForward;
  // At 90 degrees and aspect 1 the left normal is (1, 0, 1) before scaling: camera-space (-1, 0,
  // 1) gives 0 and lies on the plane, (0, 0, 1) gives 1 and is inside.
  return {planeThrough(turn * Vec3(1.0f, 0.0f, ta), eye),
          planeThrough(turn * Vec3(-1.0f, 0.0f, ta), eye),
          planeThrough(turn * Vec3(0.0f, 1.0f, t), eye),
          planeThrough(turn * Vec3(0.0f, -1.0f, t), eye),
          planeThrough(forward, eye + forward * safeNear()),
          planeThrough(-forward, eye + forward * farClipPlane)};
}

bool Camera::intersects(const std::array<Plane, 6>& planes, const Bounds& worldBounds) {
  for (const Plane& plane : planes) {
    // The box corner farthest along the normal decides.
    const Vec3 farthest{
        worldBounds.center.x + (plane.normal.x >= 0.0f ? worldBounds.extents.x : -worldBounds.extents.x),
        worldBounds.center.y + (plane.normal.y >= 0.0f ? worldBounds.extents.y : -worldBounds.extents.y),
        worldBounds.center.z + (plane.normal.z >= 0.0f ? worldBounds.extents.z : -worldBounds.extents.z)};
    // If even this corner is behind the plane, the whole box is. A distance of exactly 0 passes,
    // so a box that just touches counts as seen.
    if (plane.getDistanceToPoint(farthest) < 0.0f) return false;
  }
  return true;
}

// The planes are rebuilt at each call; to test many boxes against one view, take frustumPlanes()
// once and call intersects().
bool Camera::sees(const Bounds& worldBounds) const { return intersects(frustumPlanes(), worldBounds); }

void Camera::render() {
  if (RenderBackend* backend = RenderBackend::installed()) {
    backend->renderCamera(*this);
    return;
  }
  RenderTexture* target = targetTexture.get();
  if (!target) return;
  if (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor)
    target->clear(backgroundColor);
}

}  // namespace engine
