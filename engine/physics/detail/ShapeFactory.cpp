/*
 * Turns a ShapeDesc and an object scale into a Bullet shape with its offset and volume, and
 * separately works out the world box of the same description. buildShape() refuses non-finite
 * input, hands over to one builder per kind and adds the centre offset; a builder that finds
 * nothing solid returns a BuiltShape whose shape is null, which callers must expect. shapeBounds()
 * needs no built shape but shares the scaling helpers, so a change to how scale is applied has to
 * suit both.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

// Thinner than this a box is kept this thin, so a flat floor still works.
constexpr float kMinHalfExtent = 0.0005f;
// Bullet keeps a skin round convex shapes; large skins round off small boxes.
constexpr float kDefaultMargin = 0.04f;
constexpr float kHullMargin = 0.005f;

float maxAbs(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Radius and end-to-end height of a capsule after scaling.
void capsuleDims(const ShapeDesc& d, const Vec3& scale, float& radius, float& height) {
  // The radius follows the larger scale across the axis, the height the scale along it. Axis 1,
  // radius 0.5, height 2 and scale (2, 3, 1) give radius 1 and height 6.
  const int a = std::clamp(d.axis, 0, 2);
  float across = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != a) across = std::max(across, std::fabs(scale[i]));
  radius = d.radius * across;
  height = d.height * std::fabs(scale[a]);
}

BuiltShape boxShape(const ShapeDesc& d, const Vec3& scale) {
  BuiltShape out;
  Vec3 half = glm::abs(d.size * scale) * 0.5f;
  // Only a box with no size on all three axes is dropped; one that is flat on one or two is
  // thickened below.
  if (half.x <= 0.0f && half.y <= 0.0f && half.z <= 0.0f) return out;
  half = glm::max(half, Vec3(kMinHalfExtent));
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // The margin shrinks with the thinnest side. Size (10, 0, 10) gives half extents (5, 0.0005, 5),
  // a margin of 0.0001 and a volume of 0.1.
  box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
  out.shape = std::move(box);
  out.volume = 8.0f * half.x * half.y * half.z;
  return out;
}

BuiltShape sphereShape(const ShapeDesc& d, const Vec3& scale) {
  BuiltShape out;
  // A Bullet sphere cannot be stretched, so the largest scale sets the radius on all axes.
  const float r = d.radius * maxAbs(scale);
  if (!(r > 0.0f)) return out;
  out.shape = std::make_unique<btSphereShape>(r);
  out.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
  return out;
}

BuiltShape capsuleShape(const ShapeDesc& d, const Vec3& scale) {
  BuiltShape out;
  float r = 0.0f, h = 0.0f;
  capsuleDims(d, scale, r, h);
  if (!(r > 0.0f)) return out;
  // Bullet measures a capsule between the centres of its caps: height 2 and radius 0.5 leave 1. A
  // height below the diameter leaves 0, which is a plain ball.
  const float cylinder = std::max(0.0f, h - 2.0f * r);
  switch (std::clamp(d.axis, 0, 2)) {
    case 0: out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case 1: out.shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    default: out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
  }
  out.volume = std::numbers::pi_v<float> * r * r * (cylinder + 4.0f / 3.0f * r);
  return out;
}

// t is the position of the triangle's first index, not the triangle's number. The caller's loop
// guarantees that t + 2 is in range, and leftover indices at the end are never visited.
bool validTriangle(const std::vector<Vec3>& v, const std::vector<int>& idx, size_t t) {
  for (size_t k = 0; k < 3; ++k) {
    if (idx[t + k] < 0 || static_cast<size_t>(idx[t + k]) >= v.size()) return false;
    if (!finite(v[static_cast<size_t>(idx[t + k])])) return false;
  }
  return true;
}

BuiltShape meshShape(const ShapeDesc& d, const Vec3& scale, bool convexOnly) {
  BuiltShape out;
  if (!d.vertices || !d.indices) return out;
  const std::vector<Vec3>& v = *d.vertices;
  const std::vector<int>& idx = *d.indices;
  if (d.convex || convexOnly) {
    auto hull = std::make_unique<btConvexHullShape>();
    Vec3 lo(0.0f), hi(0.0f);
    bool any = false;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      if (!validTriangle(v, idx, t)) continue;
      for (size_t k = 0; k < 3; ++k) {
        const Vec3 p = v[static_cast<size_t>(idx[t + k])] * scale;
        // The false puts off Bullet's bounding box update, which would otherwise run for each
        // point; recalcLocalAabb() below does it once.
        hull->addPoint(toBt(p), false);
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
      }
    }
    if (!any) return out;
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    const Vec3 extent = hi - lo;
    // The volume of the points' axis-aligned box stands for the hull's, so it is an upper bound,
    // and it is 0 for a mesh flat along an axis.
    out.volume = extent.x * extent.y * extent.z;
    out.shape = std::move(hull);
    return out;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    if (!validTriangle(v, idx, t)) continue;
    const Vec3 a = v[static_cast<size_t>(idx[t])] * scale;
    const Vec3 b = v[static_cast<size_t>(idx[t + 1])] * scale;
    const Vec3 c = v[static_cast<size_t>(idx[t + 2])] * scale;
    if (glm::length(glm::cross(b - a, c - a)) <= 0.0f) continue;  // no area, no normal
    triangles->addTriangle(toBt(a), toBt(b), toBt(c), false);
  }
  if (triangles->getNumTriangles() == 0) return out;
  out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The shape holds the address of the triangle data. Moving the unique_ptr does not move that
  // data, but the two must be kept together afterwards. Volume stays 0 on this path.
  out.triangles = std::move(triangles);
  return out;
}

bool finiteDesc(const ShapeDesc& d, const Vec3& scale) {
  return finite(scale) && finite(d.center) && finite(d.size) && std::isfinite(d.radius) && std::isfinite(d.height);
}

}  // namespace

BuiltShape buildShape(const ShapeDesc& desc, const Vec3& scale, bool convexOnly) {
  BuiltShape out;
  if (!finiteDesc(desc, scale)) return out;
  switch (desc.kind) {
    case ShapeDesc::Kind::Box: out = boxShape(desc, scale); break;
    case ShapeDesc::Kind::Sphere: out = sphereShape(desc, scale); break;
    case ShapeDesc::Kind::Capsule: out = capsuleShape(desc, scale); break;
    case ShapeDesc::Kind::Mesh: out = meshShape(desc, scale, convexOnly); break;
  }
  // Mesh vertices are used where they are, without the centre; shapeBounds() treats them the same
  // way.
  if (desc.kind != ShapeDesc::Kind::Mesh) out.offset = toBt(desc.center * scale);
  return out;
}

Bounds shapeBounds(const ShapeDesc& desc, const WorldPose& pose) {
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  glm::mat3 absTurn;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) absTurn[c][r] = std::fabs(turn[c][r]);
  const Vec3 centre = pose.position + pose.rotation * (desc.center * pose.scale);
  Bounds out(centre, Vec3(0.0f));
  switch (desc.kind) {
    // The absolute rotation matrix gives the tightest upright box round a turned one: half extents
    // (1, 1, 1) turned 45 degrees about y become about (1.41, 1, 1.41).
    case ShapeDesc::Kind::Box: out.extents = absTurn * (glm::abs(desc.size * pose.scale) * 0.5f); break;
    case ShapeDesc::Kind::Sphere: out.extents = Vec3(std::max(0.0f, desc.radius * maxAbs(pose.scale))); break;
    case ShapeDesc::Kind::Capsule: {
      float r = 0.0f, h = 0.0f;
      capsuleDims(desc, pose.scale, r, h);
      r = std::max(0.0f, r);
      Vec3 along(0.0f);
      // Only the segment between the cap centres turns; the radius is then added equally on all
      // axes. An upright capsule of height 2 and radius 0.5 gets extents (0.5, 1, 0.5).
      along[std::clamp(desc.axis, 0, 2)] = std::max(0.0f, 0.5f * h - r);
      out.extents = absTurn * along + Vec3(r);
      break;
    }
    case ShapeDesc::Kind::Mesh: {
      if (!desc.vertices || desc.vertices->empty()) {
        // Without vertices the result is a box of zero size at the object's position.
        out.center = pose.position;
        break;
      }
      Vec3 lo(0.0f), hi(0.0f);
      bool any = false;
      for (const Vec3& v : *desc.vertices) {
        const Vec3 p = pose.position + pose.rotation * (v * pose.scale);
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
      }
      out.setMinMax(lo, hi);
      break;
    }
  }
  return out;
}

}  // namespace engine::detail
