/*
 * Builds the mesh of a flat road in one pass over the covered path points, each time the path
 * changes. Each point contributes a block of eight vertices: four corners for top and underside,
 * then the same four again for the side walls. Index lists join a block to the next one, and a
 * closed path folds the last block back onto the first. The finished arrays go to fillMesh, which
 * the base class shares with other builders.
 */
#include "game/sidegames/RoadMeshCreator.h"

#include <cmath>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/path/VertexPath.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;

const engine::TypeRegistration<RoadMeshCreator, RoadBuilder> registration("RoadMeshCreator");

// Offsets from a block's first vertex, where 8 and up fall in the next block. The underside list
// is used with 2 added, so {9, 8, 1} becomes 11, 10, 3, wound opposite to the top so that it faces
// down.
constexpr int kTop[] = {0, 8, 1, 1, 8, 9};
constexpr int kBottom[] = {9, 8, 1, 1, 8, 0};
constexpr int kSide[] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};

}  // namespace

void RoadMeshCreator::PathUpdated() {
  if (!bendwire) return;
  AssignMeshComponents();
  AssignMaterials();
  CreateRoadMesh();
}

void RoadMeshCreator::CreateRoadMesh() {
  if (!mesh) return;
  const VertexPath& p = path();
  const int c = getEndIndexExclusive() - startIndex;
  // Cleared before the count is checked, so a road with nothing to cover shows no stale mesh.
  mesh->clear();
  if (c < 1) {
    engine::Log::warning("Road " + object().name() + " has no path points to cover");
    return;
  }
  const bool closed = p.isClosedLoop();
  // Indices are taken modulo this. With 3 points the last block starts at 16, and its neighbour's
  // vertex 24 becomes 0.
  const int wrap = 8 * c;
  const int triangles = 2 * (c - 1) + (closed ? 2 : 0);
  std::vector<Vec3> verts(static_cast<size_t>(8 * c + 4));
  std::vector<Vec3> normals(verts.size());
  std::vector<Vec2> uvs(verts.size());
  std::vector<int> top(static_cast<size_t>(3 * triangles));
  std::vector<int> bottom(top.size());
  std::vector<int> side(static_cast<size_t>(6 * triangles + 6));
  // A negative width would swap left and right and turn the faces over. The road spans twice this
  // value, so 0.4 gives 0.8 across.
  const float w = std::abs(roadWidth);
  const float h = thickness;
  // The four corners of the cross-section at path point i, from v.
  const auto section = [&](int i, int v) {
    Vec3 right;
    Vec3 up;
    frameAt(p, i, right, up);
    const Vec3 at = p.GetPoint(i);
    verts[static_cast<size_t>(v)] = at - right * w;
    verts[static_cast<size_t>(v + 1)] = at + right * w;
    verts[static_cast<size_t>(v + 2)] = verts[static_cast<size_t>(v)] - up * h;
    verts[static_cast<size_t>(v + 3)] = verts[static_cast<size_t>(v + 1)] - up * h;
    return std::pair{right, up};
  };
  for (int k = 0; k < c; ++k) {
    const int i = startIndex + k;
    const int v = 8 * k;
    const auto [right, up] = section(i, v);
    // The copies share positions but carry sideways normals, which keeps the edges between top and
    // walls sharp.
    for (int q = 0; q < 4; ++q) verts[static_cast<size_t>(v + 4 + q)] = verts[static_cast<size_t>(v + q)];
    const Vec3 faces[] = {up, up, -up, -up, -right, right, -right, right};
    for (int q = 0; q < 8; ++q) normals[static_cast<size_t>(v + q)] = faces[q];
    const float t = p.times()[static_cast<size_t>(i)];
    uvs[static_cast<size_t>(v)] = {0.0f, t};
    uvs[static_cast<size_t>(v + 1)] = {1.0f, t};
    uvs[static_cast<size_t>(v + 4)] = {0.0f, t};
    uvs[static_cast<size_t>(v + 5)] = {0.0f, t};
    uvs[static_cast<size_t>(v + 6)] = {1.0f, t};
    uvs[static_cast<size_t>(v + 7)] = {1.0f, t};
    const size_t j = static_cast<size_t>(6 * k);
    if (k < c - 1 || closed) {
      for (size_t q = 0; q < 6; ++q) {
        top[j + q] = (v + kTop[q]) % wrap;
        bottom[j + q] = (v + 2 + kBottom[q]) % wrap;
      }
      for (size_t q = 0; q < 12; ++q) side[2 * j + q] = (v + kSide[q]) % wrap;
    }
    if (k == c - 1) {
      // The cap is the cross-section at startIndex, stored past the last block, where the modulo
      // never reaches.
      section(startIndex, v + 8);
      const Vec2 capUv[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
      for (int q = 0; q < 4; ++q) {
        uvs[static_cast<size_t>(v + 8 + q)] = capUv[q];
        normals[static_cast<size_t>(v + 8 + q)] = -p.GetTangent(0);
      }
      const int cap[] = {v + 8, v + 11, v + 10, v + 8, v + 9, v + 11};
      for (size_t q = 0; q < 6; ++q) side[2 * j + q] = cap[q];
    }
  }
  fillMesh(std::move(verts), std::move(uvs), std::move(normals), std::move(top), std::move(bottom), std::move(side));
}

}  // namespace vandoly
