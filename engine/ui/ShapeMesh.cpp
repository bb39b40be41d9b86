/*
 * Appends an ellipse to a mesh, either as a triangle fan round a centre vertex or as a closed band
 * of quads between an outer and an inner ring.
 */
#include "engine/ui/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void ShapeMesh::addEllipse(UiMesh& mesh, const Rect& rect, int corners, float startDegrees, bool fill,
                           float borderWidth, const Color& color) {
  corners = std::max(corners, 3);
  const Vec2 centre = rect.center();
  const Vec2 outer = rect.size() * 0.5f;
  // A border wider than half the rectangle is cut off at radius 0, so the inner ring cannot turn
  // inside out.
  const Vec2 inner = fill ? Vec2(0.0f) : glm::max(outer - Vec2(borderWidth), Vec2(0.0f));
  auto at = [&](int i, Vec2 radius) {
    const float a = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * math::kDegToRad;
    return Vec3(centre + Vec2(std::cos(a), std::sin(a)) * radius, 0.0f);
  };
  // The mesh may already hold other shapes, so indices count from here.
  const int first = static_cast<int>(mesh.vertices.size());
  if (fill) {
    mesh.vertices.push_back({Vec3(centre, 0.0f), color, Vec2(0.5f)});
    for (int i = 0; i < corners; ++i) mesh.vertices.push_back({at(i, outer), color, Vec2(0.5f)});
    for (int i = 0; i < corners; ++i)
      for (int k : {0, 1 + i, 1 + (i + 1) % corners}) mesh.indices.push_back(first + k);
    return;
  }
  for (int i = 0; i < corners; ++i) {
    mesh.vertices.push_back({at(i, outer), color, Vec2(0.5f)});
    mesh.vertices.push_back({at(i, inner), color, Vec2(0.5f)});
  }
  for (int i = 0; i < corners; ++i) {
    // Outer points are even, inner ones odd. With 4 corners, i = 3 joins 6, 7 back to 0, 1.
    const int o0 = 2 * i, i0 = o0 + 1, o1 = 2 * ((i + 1) % corners), i1 = o1 + 1;
    for (int k : {o0, o1, i1, i1, i0, o0}) mesh.indices.push_back(first + k);
  }
}

}  // namespace engine
