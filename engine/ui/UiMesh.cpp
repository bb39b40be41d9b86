/*
 * Appends coloured, textured rectangles to a shared vertex and index list.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::addQuad(Vec2 min, Vec2 max, const Color& color, Vec2 uvMin, Vec2 uvMax) {
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({Vec3(min.x, min.y, 0.0f), color, uvMin});
  vertices.push_back({Vec3(min.x, max.y, 0.0f), color, Vec2(uvMin.x, uvMax.y)});
  vertices.push_back({Vec3(max.x, max.y, 0.0f), color, uvMax});
  vertices.push_back({Vec3(max.x, min.y, 0.0f), color, Vec2(uvMax.x, uvMin.y)});
  // Indices are offset by the vertices already present: a second quad gets 4, 5, 6, 6, 7, 4.
  for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(first + i);
}

}  // namespace engine
