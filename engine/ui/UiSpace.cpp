/*
 * Converts points between screen, world, rectangle and canvas space. Screen input first meets the
 * rectangle's plane in screenPointToWorldPointInRectangle, which also refreshes the layout; the
 * local, containment and canvas queries build on that step. A null camera means that world x and y
 * are already screen pixels.
 */
#include "engine/ui/UiSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiSpace::screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec3& worldPoint) {
  rect.refresh();
  const Transform& t = rect.transform();
  const Vec3 normal = t.rotation() * kForward;
  const Vec3 onPlane = t.position();
  if (camera) {
    Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    float enter = 0.0f;
    // On failure worldPoint is left as the caller had it, and the local variant likewise leaves
    // its output alone.
    if (!Plane(normal, onPlane).raycast(ray, enter)) return false;
    worldPoint = ray.getPoint(enter);
    return true;
  }
  // Looking straight down +z at screen pixels: solve for z on the plane.
  if (std::fabs(normal.z) < 1e-6f) return false;
  const Vec3 origin(screenPoint.x, screenPoint.y, 0.0f);
  // Follows from the plane equation. With normal (0.6, 0, 0.8), plane point (10, 0, 5) and screen
  // x 18, z is 0.6 * -8 / 0.8 + 5 = -1.
  const float z = (normal.x * (onPlane.x - origin.x) + normal.y * (onPlane.y - origin.y)) / normal.z + onPlane.z;
  worldPoint = {origin.x, origin.y, z};
  return true;
}

bool UiSpace::screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& localPoint) {
  Vec3 world;
  if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vec3 local = rect.transform().inverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool UiSpace::rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                           Vec4 padding) {
  Vec2 local;
  if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Padding runs left, bottom, right, top; positive values shrink the area and negative ones
  // extend it. The edges themselves count as inside.
  return local.x >= r.x + padding.x && local.y >= r.y + padding.y && local.x <= r.xMax() - padding.z &&
         local.y <= r.yMax() - padding.w;
}

Vec2 UiSpace::worldToScreenPoint(const Camera* camera, const Vec3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vec3 screen = camera->worldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

Rect UiSpace::screenRect(const RectTransform& rect, const Camera* camera) {
  // The inverted infinities let the first corner set both limits. A rotated rectangle gives its
  // upright bounding box, which is larger than the shape itself.
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (const Vec3& corner : rect.worldCorners()) {
    const Vec2 p = worldToScreenPoint(camera, corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::fromMinMax(lo, hi);
}

Vec2 UiSpace::screenToCanvasPoint(Canvas& canvas, Vec2 screenPoint) {
  // Stays at zero, the canvas's local origin, when the screen point does not meet the canvas
  // plane.
  Vec2 local(0.0f);
  screenPointToLocalPointInRectangle(canvas.rectTransform(), screenPoint, canvas.eventCamera(), local);
  return local;
}

Vec2 UiSpace::canvasToScreenPoint(Canvas& canvas, Vec2 canvasPoint) {
  RectTransform& rect = canvas.rectTransform();
  // The transform is read directly below, so the layout has to be brought up to date first.
  rect.refresh();
  const Vec3 world = rect.transform().transformPoint({canvasPoint.x, canvasPoint.y, 0.0f});
  return worldToScreenPoint(canvas.eventCamera(), world);
}

Vec2 UiSpace::worldToCanvasPoint(Canvas& canvas, const Camera& camera, const Vec3& worldPoint) {
  // Two cameras can be involved: the given one projects the world point to the screen, and the
  // canvas's event camera maps that pixel onto the canvas.
  return screenToCanvasPoint(canvas, worldToScreenPoint(&camera, worldPoint));
}

}  // namespace engine
