#pragma once
// A filled circle (an ellipse when the rectangle is not square) or, with a
// border width, a ring, drawn in its rectangle. Its size is the rectangle's.
// Pointers hit the whole rectangle, as for every graphic.
#include "engine/ui/Graphic.h"

namespace engine {

class CircleShape : public Graphic {
 public:
  bool fill = true;
  float borderWidth = 0.0f;  // canvas units, used when fill is false
  int segments = 32;         // at least 3

 protected:
  void populateMesh(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace engine
