/*
 * Sweeps a cross-section along the covered path points. The profile says how many vertices a point
 * needs and how many indices a segment needs; the buffers are sized from that, and the profile
 * then fills them through a context carrying the base offsets for each point. The finished buffers
 * are moved into fillMesh in one call.
 */
#include "game/sidegames/CurvedRoadMeshCreator.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/path/VertexPath.h"
#include "game/sidegames/RoadSurfaceDefinition.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;

const engine::TypeRegistration<CurvedRoadMeshCreator, RoadBuilder> registration("CurvedRoadMeshCreator", [](auto& t) {
  t.field("surfaceDefinition", &CurvedRoadMeshCreator::surfaceDefinition);
});

}  // namespace

void CurvedRoadMeshCreator::CreateRoadMesh() {
  if (!mesh) return;
  const VertexPath& p = path();
  const bool closed = p.isClosedLoop();
  const int c = getEndIndexExclusive() - startIndex;
  const int n = surfaceDefinition ? static_cast<int>(surfaceDefinition->points.size()) : 0;
  // Clearing comes before the check below, so a road that cannot be built does not keep its old
  // geometry.
  mesh->clear();
  if (n == 0 || c < 1) {
    engine::Log::warning("Road " + object().name() + " has no profile points or no path points to cover");
    return;
  }
  RoadSurfaceDefinition& profile = *surfaceDefinition;
  const int perPoint = profile.verticesPerPoint();
  const int perSegment = profile.indicesPerSegment();
  // A closed road has a closing segment back to its first point.
  const int segments = closed ? c : c - 1;
  std::vector<Vec3> verts(static_cast<size_t>(perPoint * c));
  std::vector<Vec3> normals(verts.size());
  std::vector<Vec2> uvs(verts.size());
  std::vector<int> top(static_cast<size_t>(perSegment * segments));
  std::vector<int> bottom(top.size());
  std::vector<int> side;
  for (int i = 0; i < c; ++i) {
    const int j = startIndex + i;
    Vec3 up;
    Vec3 right;
    frameAt(p, j, right, up);
    // The last argument is the first vertex of the next point. With four points it wraps from
    // point 3 to (3 + 1) % 4 = 0, which lets a closed road reuse its first ring.
    RoadVertexContext context{verts, normals, uvs, top, bottom, side, i * perPoint, i * perSegment,
                              right, up, p.GetPoint(j), (i + 1) % c * perPoint};
    profile.populateVertices(context);
    // On an open road the last point starts no segment: the index buffers have no room for one,
    // and the wrapped offset would join the end to the start.
    if (i < segments) profile.populateTriangles(context);
  }
  fillMesh(std::move(verts), std::move(uvs), std::move(normals), std::move(top), std::move(bottom), std::move(side));
}

}  // namespace vandoly
