// World conversion of vertex paths: flattened transforms and uniform scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/math/Rotation.h"
#include "game/path/BezierPath.h"
#include "game/path/VertexPath.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Quat;
using engine::Vec3;

// Checks how a VertexPath turns its local points, tangents and normals into world space through
// the transform it was given. The fixture builds a second object placed the way the conversion
// should see the first, and the path's answers are compared with that object's own transform
// functions. The other tests move, replace or destroy the transform after the path is built, so
// they show that the path looks at it on each query and stores no world positions.
class VertexPathPlacement : public engine::testing::WorldTest {
 protected:
  // Places `scratch` as the conversion treats `placed`: flattened for the
  // space, scaled uniformly by the largest component of its world scale.
  engine::Transform& flattenedCopy(engine::Transform& placed, PathSpace space) {
    // The copy shares the parent of `placed`, so that its local scale is combined with the same
    // parent scale; an object without a parent yields a copy without one.
    engine::Transform& copy = makeObject("scratch", placed.parent() ? &placed.parent()->object() : nullptr).transform();
    Vec3 position = placed.position();
    Vec3 euler = placed.eulerAngles();
    // Flattening works on world values: xy drops z and keeps only the turn about z, xz drops y and
    // keeps only the turn about y, and xyz passes through unchanged.
    if (space == PathSpace::xy) {
      position.z = 0.0f;
      euler = Vec3(0, 0, euler.z);
    } else if (space == PathSpace::xz) {
      position.y = 0.0f;
      euler = Vec3(0, euler.y, 0);
    }
    copy.setPosition(position);
    copy.setEulerAngles(euler);
    const Vec3 scale = placed.lossyScale();
    // An unparented scale of (1, 3, 0.5) becomes 3 on every axis. It is set as the local scale, so
    // a parent's scale still applies on top.
    copy.setLocalScale(Vec3(std::max({scale.x, scale.y, scale.z})));
    return copy;
  }
};

TEST_F(VertexPathPlacement, MatchesTheFlattenedTransform) {
  engine::SceneObject& parent = makeObject("parent");
  parent.transform().setPosition(Vec3(-3, 1, 2));
  parent.transform().setRotation(engine::math::fromEuler(0, 45, 0));
  parent.transform().setLocalScale(Vec3(2, 2, 2));

  for (bool parented : {false, true}) {
    for (PathSpace space : {PathSpace::xyz, PathSpace::xy, PathSpace::xz}) {
      engine::SceneObject& holder = makeObject("holder", parented ? &parent : nullptr);
      holder.transform().setPosition(Vec3(1, 2, 3));
      holder.transform().setRotation(engine::math::fromEuler(20, 40, 60));
      // The three components differ so that taking the wrong one, or scaling each axis by its own,
      // shows up in the points.
      holder.transform().setLocalScale(Vec3(1, 3, 0.5f));
      const VertexPath path(BezierPath(Vec3(0.0f), false, space), &holder.transform(), 0.3f, 0.01f);
      engine::Transform& reference = flattenedCopy(holder.transform(), space);
      const std::string label = std::string(parented ? "parented " : "") + engine::enumName(space);

      for (int i = 0; i < path.NumPoints(); i += 7) {
        const size_t v = static_cast<size_t>(i);
        EXPECT_VEC3_NEAR(path.GetPoint(i), reference.transformPoint(path.localPoints()[v])) << label << " " << i;
        EXPECT_VEC3_NEAR(path.GetTangent(i), reference.transformDirection(path.localTangents()[v])) << label;
        EXPECT_VEC3_NEAR(path.GetNormal(i), reference.transformDirection(path.localNormals()[v])) << label;
      }
      const float t = 0.37f;
      // A round trip: a world point on the path must come back as itself, which fails if the
      // search mixes local and world space.
      EXPECT_VEC3_NEAR(path.GetClosestPointOnPath(path.GetPointAtTime(t)), path.GetPointAtTime(t)) << label;
    }
  }
}

TEST_F(VertexPathPlacement, FollowsTheTransformWithoutARebuild) {
  engine::SceneObject& holder = makeObject("holder");
  const VertexPath path(BezierPath(Vec3(0.0f)), &holder.transform(), 0.3f, 0.01f);
  EXPECT_VEC3_NEAR(path.GetPointAtTime(0.0f), Vec3(-2, 0, 0));
  // Only the transform moves; the path is not told. The start, local (-2, 0, 0), must follow it up
  // by 5.
  holder.transform().setPosition(Vec3(0, 5, 0));
  EXPECT_VEC3_NEAR(path.GetPointAtTime(0.0f), Vec3(-2, 5, 0));
}

TEST_F(VertexPathPlacement, UpdateTransformReplacesIt) {
  engine::SceneObject& first = makeObject("first");
  engine::SceneObject& second = makeObject("second");
  second.transform().setPosition(Vec3(0, 0, 4));
  VertexPath path(BezierPath(Vec3(0.0f)), &first.transform(), 0.3f, 0.01f);
  path.UpdateTransform(&second.transform());
  EXPECT_EQ(path.transform(), &second.transform());
  EXPECT_VEC3_NEAR(path.GetPointAtTime(0.0f), Vec3(-2, 0, 4));
}

TEST_F(VertexPathPlacement, ADestroyedTransformLeavesLocalSpace) {
  engine::SceneObject& holder = makeObject("holder");
  holder.transform().setPosition(Vec3(0, 5, 0));
  const VertexPath path(BezierPath(Vec3(0.0f)), &holder.transform(), 0.3f, 0.01f);
  // The destruction has to take effect at once, because the next lines already query the path. The
  // holder stood at y 5, so a start back at y 0 proves that its placement no longer counts.
  engine::destroyImmediate(&holder);
  EXPECT_EQ(path.transform(), nullptr);
  EXPECT_VEC3_NEAR(path.GetPointAtTime(0.0f), Vec3(-2, 0, 0));
}

}  // namespace
}  // namespace vandoly
