/*
 * Sweeps a half profile along a path: populateVertices writes the vertex block of one path point,
 * and populateTriangles joins two such blocks. Both rely on the same layout, four runs of n
 * profile points followed by four edge vertices, so a change to one must be matched in the other
 * and in lastOfBlock. The target arrays are written by index and must be sized beforehand; uvs and
 * trianglesSide are not touched here.
 */
#include "game/sidegames/RoadSurfaceDefinition.h"

#include <glm/geometric.hpp>

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;
using R = RoadSurfaceDefinition;

const engine::TypeRegistration<R, engine::Behaviour> registration("RoadSurfaceDefinition", [](auto& t) {
  t.field("points", &R::points).field("uvs", &R::uvs).field("height", &R::height);
});

// Coincident points give a zero vector here instead of a division by zero.
Vec2 normalised(const Vec2& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : Vec2(0.0f);
}

}  // namespace

// Takes the direction between a point's neighbours, or the single adjoining segment at either end,
// and turns it a quarter left. For (0,0), (1,0), (2,-1) the middle direction is (2,-1), giving a
// normal of about (0.45, 0.89). A lone point has no direction and gets straight up.
void R::calculateNormals() {
  normals.clear();
  if (points.size() == 1) {
    normals.emplace_back(0.0f, 1.0f);
    return;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = i == 0 ? Vec2(0.0f) : points[i] - points[i - 1];
    const Vec2 after = i + 1 == points.size() ? Vec2(0.0f) : points[i + 1] - points[i];
    const Vec2 t = normalised(before + after);
    normals.emplace_back(-t.y, t.x);
  }
}

// Needs at least one profile point, since the edge vertices copy the last one of each run. Runs 0
// and 1 are the tops at -right and +right; 2 and 3 lie `height` below them with negated normals.
void R::populateVertices(RoadVertexContext& c) {
  calculateNormals();
  const int n = static_cast<int>(points.size());
  const Vec3& right = c.localRight;
  const Vec3& up = c.localUp;
  const auto at = [&](int block, int k) { return static_cast<size_t>(c.offset + block * n + k); };
  for (int k = 0; k < n; ++k) {
    const Vec2& p = points[static_cast<size_t>(k)];
    const Vec2& nm = normals[static_cast<size_t>(k)];
    c.verts[at(0, k)] = -right * p.x + up * p.y + c.pathPointPosition;
    c.normals[at(0, k)] = -right * nm.x + up * nm.y;
    c.verts[at(1, k)] = right * p.x + up * p.y + c.pathPointPosition;
    c.normals[at(1, k)] = right * nm.x + up * nm.y;
    c.verts[at(2, k)] = -right * p.x + up * (p.y - height) + c.pathPointPosition;
    c.normals[at(2, k)] = right * nm.x - up * nm.y;
    c.verts[at(3, k)] = right * p.x + up * (p.y - height) + c.pathPointPosition;
    c.normals[at(3, k)] = -right * nm.x - up * nm.y;
  }
  for (int block = 0; block < 4; ++block) {
    const size_t side = static_cast<size_t>(c.offset + 4 * n + block);
    c.verts[side] = c.verts[at(block, n - 1)];
    c.normals[side] = block % 2 == 0 ? -right : right;
  }
}

// Writes 4n - 2 triangles to each list: two bridge the innermost points of both halves, the rest
// cover n - 1 quads a half. For n = 3 that is 10 triangles, or 30 indices. Mirrored halves need
// opposite winding, and each underside is wound against the top above it.
void R::populateTriangles(RoadVertexContext& c) const {
  const int n = static_cast<int>(points.size());
  const int o = c.offset;
  const int q = c.nextOffset;
  size_t top = static_cast<size_t>(c.triOffset);
  size_t bottom = top;
  const auto addTop = [&](int a, int b, int d) {
    c.trianglesTop[top++] = a;
    c.trianglesTop[top++] = b;
    c.trianglesTop[top++] = d;
  };
  const auto addBottom = [&](int a, int b, int d) {
    c.trianglesBottom[bottom++] = a;
    c.trianglesBottom[bottom++] = b;
    c.trianglesBottom[bottom++] = d;
  };
  addTop(o, q, o + n);
  addTop(o + n, q, q + n);
  for (int k = 0; k + 1 < n; ++k) {
    addTop(q + k + 1, q + k, o + k);
    addTop(o + k, o + k + 1, q + k + 1);
  }
  for (int k = 0; k + 1 < n; ++k) {
    addTop(o + n + k, q + n + k, q + n + k + 1);
    addTop(q + n + k + 1, o + n + k + 1, o + n + k);
  }
  addBottom(o + 3 * n, q + 2 * n, o + 2 * n);
  addBottom(q + 3 * n, q + 2 * n, o + 3 * n);
  for (int k = 0; k + 1 < n; ++k) {
    addBottom(o + 2 * n + k, q + 2 * n + k, q + 2 * n + k + 1);
    addBottom(q + 2 * n + k + 1, o + 2 * n + k + 1, o + 2 * n + k);
  }
  for (int k = 0; k + 1 < n; ++k) {
    addBottom(q + 3 * n + k + 1, q + 3 * n + k, o + 3 * n + k);
    addBottom(o + 3 * n + k, o + 3 * n + k + 1, q + 3 * n + k + 1);
  }
}

Vec3 R::lastOfBlock(const std::vector<Vec3>& verts, int offset, int block) const {
  const int n = static_cast<int>(points.size());
  return verts[static_cast<size_t>(offset + block * n + n - 1)];
}

}  // namespace vandoly
