#pragma once
// Conversions between the screen, canvas rectangles and the world.
//
//   screen  pixels, origin at the bottom-left corner, y up (Screen.h)
//   local   a RectTransform's own space: canvas units from its pivot
//   canvas  the local space of a canvas's rectangle
//   world   the scene; for a screen canvas, world x, y are screen pixels
//
// A `camera` argument is the camera a screen point is seen through: null for
// screen canvases (the point looks straight down the canvas's z), the
// canvas's event camera for world canvases (Canvas::eventCamera).
#include "engine/math/Types.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class UiSpace {
 public:
  // Where the screen point meets the rectangle's plane. False when the view
  // runs along the plane or (through a camera) the plane is behind it.
  static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec3& worldPoint);
  // The same point in the rectangle's local space.
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& localPoint);
  // The point falls inside the rectangle shrunk by padding (left, bottom,
  // right, top); edges count as inside.
  static bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                           Vec4 padding = Vec4(0.0f));
  // The screen pixel of a world point (x, y of the point without a camera).
  static Vec2 worldToScreenPoint(const Camera* camera, const Vec3& worldPoint);
  // The bounds on screen of a rectangle's four corners.
  static Rect screenRect(const RectTransform& rect, const Camera* camera);

  // Screen pixel <-> point in the canvas rectangle's local space, through the
  // canvas's event camera.
  static Vec2 screenToCanvasPoint(Canvas& canvas, Vec2 screenPoint);
  static Vec2 canvasToScreenPoint(Canvas& canvas, Vec2 canvasPoint);
  // A world point seen by `camera`, as a point in the canvas rectangle.
  static Vec2 worldToCanvasPoint(Canvas& canvas, const Camera& camera, const Vec3& worldPoint);
};

}  // namespace engine
