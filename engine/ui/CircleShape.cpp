/*
 * Draws its rectangle as an ellipse or a ring by handing fill, border width and segment count to
 * ShapeMesh, and registers those fields under the name "CircleShape".
 */
#include "engine/ui/CircleShape.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/ShapeMesh.h"

namespace engine {

void CircleShape::populateMesh(UiMesh& mesh, const Rect& rect) {
  ShapeMesh::addEllipse(mesh, rect, segments, 0.0f, fill, borderWidth, color);
}

namespace {
const TypeRegistration<CircleShape, Graphic> registration("CircleShape", [](auto& t) {
  t.field("fill", &CircleShape::fill)
      .field("borderWidth", &CircleShape::borderWidth)
      .field("segments", &CircleShape::segments);
});
}  // namespace

}  // namespace engine
