/*
 * Builds an independent four-vertex band for each pair of neighbouring points, so segments share
 * no vertices and corners get no joint. Changing the points through setPoints() also marks the
 * graphic for rebuilding.
 */
#include "engine/ui/LineGraphic.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace engine {

void LineGraphic::setPoints(std::vector<Vec2> newPoints) {
  points = std::move(newPoints);
  setAllDirty();
}

void LineGraphic::populateMesh(UiMesh& mesh, const Rect& rect) {
  auto place = [&](Vec2 p) { return relativeSize ? rect.min() + p * rect.size() : p; };
  // Written as i + 1 < size because size() - 1 would wrap around on an empty list; fewer than two
  // points draw nothing.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = place(points[i]), b = place(points[i + 1]);
    const Vec2 along = math::normalized(b - a);
    // Perpendicular to the segment, half the thickness long. From (0,0) to (10,0) with thickness 2
    // it is (0,1), giving corners (0,-1), (0,1), (10,1) and (10,-1).
    const Vec2 side = Vec2(-along.y, along.x) * (lineThickness * 0.5f);
    const int first = static_cast<int>(mesh.vertices.size());
    for (Vec2 p : {a - side, a + side, b + side, b - side}) mesh.vertices.push_back({Vec3(p, 0.0f), color, Vec2(0.0f)});
    for (int k : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(first + k);
  }
}

namespace {
const TypeRegistration<LineGraphic, Graphic> registration("LineGraphic", [](auto& t) {
  t.field("points", &LineGraphic::points)
      .field("lineThickness", &LineGraphic::lineThickness)
      .field("relativeSize", &LineGraphic::relativeSize);
});
}  // namespace

}  // namespace engine
