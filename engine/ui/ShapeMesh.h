#pragma once
// Shared geometry of the canvas shapes: a ring of points round an ellipse,
// filled as a fan or drawn as a band of the given width.
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class ShapeMesh {
 public:
  // `corners` points on the ellipse inscribed in rect, the first at
  // `startDegrees` (0 = +x, counter-clockwise).
  static void addEllipse(UiMesh& mesh, const Rect& rect, int corners, float startDegrees, bool fill, float borderWidth,
                         const Color& color);
};

}  // namespace engine
