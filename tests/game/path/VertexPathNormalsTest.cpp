// Normals of vertex paths: flat, rotation-minimising with the closed-loop
// twist correction, anchor angles, flipping and anchor rotations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"
#include "game/path/VertexPath.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
using engine::math::angle;
using engine::math::dot;
using engine::math::magnitude;

// Checks the normals a VertexPath stores and the rotations it derives from them. The tests build a
// BezierPath, sample it into vertices and compare normals with tangents, with neighbouring normals
// or with a second sample. Where a setting is under test, the same bezier is sampled before and
// after the change, and the first sample keeps its old normals as the reference. Those pairs are
// matched by index, so the setting must leave the vertices where they were. Sampling without a
// transform keeps the results in local space.
VertexPath sampled(const BezierPath& path) { return VertexPath(path, nullptr, 0.3f, 0.01f); }

// A path that climbs and turns, so its frame has to twist.
BezierPath twisted(bool closed = false) {
  // The four points become anchors 0 to 3 and do not fit in one plane; the anchor angle test
  // relies on 3 being the last.
  return BezierPath(std::vector<Vec3>{{0, 0, 0}, {4, 2, 1}, {6, -1, 5}, {2, 3, 8}}, closed);
}

void expectUnitAndAcrossTheTangents(const VertexPath& path) {
  for (int i = 0; i < path.NumPoints(); ++i) {
    const Vec3& normal = path.localNormals()[static_cast<size_t>(i)];
    // Tolerances are absolute, and a failure prints the vertex index and lets the loop go on, so
    // one run shows every bad vertex.
    EXPECT_NEAR(magnitude(normal), 1.0f, 1e-4f) << i;
    EXPECT_NEAR(dot(normal, path.localTangents()[static_cast<size_t>(i)]), 0.0f, 1e-4f) << i;
  }
}

TEST(VertexPathNormals, FlatPathsLieInThePlane) {
  for (PathSpace space : {PathSpace::xy, PathSpace::xz}) {
    BezierPath bezier(Vec3(0.0f), false, space);
    const VertexPath path = sampled(bezier);
    expectUnitAndAcrossTheTangents(path);
    // The axis the space leaves out must be exactly zero, not just near it: z for xy, y for xz.
    for (const Vec3& n : path.localNormals()) EXPECT_EQ(space == PathSpace::xy ? n.z : n.y, 0.0f);

    bezier.setFlipNormals(true);
    const VertexPath flipped = sampled(bezier);
    for (int i = 0; i < path.NumPoints(); ++i)
      EXPECT_VEC3_NEAR(flipped.localNormals()[static_cast<size_t>(i)], -path.localNormals()[static_cast<size_t>(i)]);
  }
}

TEST(VertexPathNormals, UpFollowsTheFlatterAxis) {
  // Spread in y more than in z: up is -z; spread in z more than y: up is y.
  EXPECT_VEC3_NEAR(sampled(BezierPath(Vec3(0.0f))).up(), Vec3(0, 0, -1));
  EXPECT_VEC3_NEAR(sampled(BezierPath(Vec3(0.0f), false, PathSpace::xz)).up(), Vec3(0, 1, 0));
}

TEST(VertexPathNormals, RotationMinimisingIn3D) {
  const VertexPath path = sampled(twisted());
  expectUnitAndAcrossTheTangents(path);
  // Without twist the frame turns only as much as the tangent does.
  for (int i = 1; i < path.NumPoints(); ++i) {
    const float turn =
        angle(path.localTangents()[static_cast<size_t>(i)], path.localTangents()[static_cast<size_t>(i - 1)]);
    const float normalTurn =
        angle(path.localNormals()[static_cast<size_t>(i)], path.localNormals()[static_cast<size_t>(i - 1)]);
    // Both turns are unsigned angles in degrees between neighbouring vertices. The 0.05 is slack
    // for rounding; a frame that also rolled about the tangent would exceed it.
    EXPECT_LE(normalTurn, turn + 0.05f) << i;
  }
  // A curve in a plane keeps its normals in that plane.
  const VertexPath planar = sampled(BezierPath(Vec3(0.0f)));
  for (const Vec3& n : planar.localNormals()) EXPECT_NEAR(n.z, 0.0f, 1e-5f);
}

TEST(VertexPathNormals, ClosedLoopMeetsItselfAtTheJoin) {
  const VertexPath path = sampled(twisted(true));
  expectUnitAndAcrossTheTangents(path);
  // Carrying a frame round a loop in space can bring it back rolled about the tangent. The
  // correction has to spread that roll over the vertices, leaving less than half a degree between
  // the last normal and the first.
  EXPECT_LT(angle(path.localNormals().back(), path.localNormals().front()), 0.5f);
}

TEST(VertexPathNormals, FlippingTurnsEveryNormalOnce) {
  for (bool closed : {false, true}) {
    BezierPath bezier = twisted(closed);
    const VertexPath path = sampled(bezier);
    bezier.setFlipNormals(true);
    const VertexPath flipped = sampled(bezier);
    // The loop indexes both paths with one counter, so a differing count has to stop the test
    // here.
    ASSERT_EQ(flipped.NumPoints(), path.NumPoints());
    for (int i = 0; i < path.NumPoints(); ++i) {
      // A flip applied twice would cancel out and give the plain normals again, so comparing with
      // the exact opposite catches it, on open and closed paths alike.
      EXPECT_VEC3_NEAR(flipped.localNormals()[static_cast<size_t>(i)], -path.localNormals()[static_cast<size_t>(i)])
          << (closed ? "closed" : "open") << ", vertex " << i;
    }
  }
}

TEST(VertexPathNormals, AnchorAnglesTwistAboutTheTangent) {
  BezierPath bezier = twisted();
  const VertexPath plain = sampled(bezier);
  bezier.SetAnchorNormalAngle(3, 90.0f);
  // The global angle adds to each anchor's own: the start gets 0 + 30 = 30 degrees and the end 90
  // + 30 = 120.
  bezier.setGlobalNormalsAngle(30.0f);
  const VertexPath turned = sampled(bezier);
  expectUnitAndAcrossTheTangents(turned);
  // Measures the signed turn from the plain normal to the turned one about the plain tangent. The
  // checks take its absolute value, so they fix the size of the twist and not its direction.
  const auto twistAt = [&](int i) {
    return engine::math::signedAngle(plain.localNormals()[static_cast<size_t>(i)],
                                     turned.localNormals()[static_cast<size_t>(i)],
                                     plain.localTangents()[static_cast<size_t>(i)]);
  };
  EXPECT_NEAR(std::fabs(twistAt(0)), 30.0f, 0.01f);
  EXPECT_NEAR(std::fabs(twistAt(plain.NumPoints() - 1)), 120.0f, 0.01f);
}

TEST(VertexPathNormals, AnchorAnglesTakeTheShorterArc) {
  BezierPath bezier(Vec3(0.0f));
  const VertexPath plain = sampled(bezier);
  // From 350 to 10 the short way is 20 degrees through 0, so no vertex turns more than 10 from its
  // plain normal. Interpolating the raw numbers would pass through 180 half way.
  bezier.SetAnchorNormalAngle(0, 350.0f);
  bezier.SetAnchorNormalAngle(1, 10.0f);
  const VertexPath turned = sampled(bezier);
  for (int i = 0; i < plain.NumPoints(); ++i)
    EXPECT_LE(angle(plain.localNormals()[static_cast<size_t>(i)], turned.localNormals()[static_cast<size_t>(i)]),
              10.01f);
}

TEST(VertexPathNormals, AnchorRotationsTurnForwardToRight) {
  BezierPath bezier(Vec3(0.0f));
  bezier.SetAnchorRotation(1, Vec3(0, 90, 0));
  bezier.setUseAnchorRotations(true);
  engine::SceneObject holder("holder");
  const engine::Quat placement = engine::math::fromEuler(10, 20, 30);
  holder.transform().setRotation(placement);
  // The holder's rotation must not reach the stored normals, which stay local; it enters only in
  // the anchor rotation queries further down.
  const VertexPath path(bezier, &holder.transform(), 0.3f, 0.01f);

  const std::vector<Vec3>& stored = path.localNormals();
  EXPECT_VEC3_NEAR(stored.front(), Vec3(0, 0, 1));
  EXPECT_VEC3_NEAR(stored.back(), Vec3(1, 0, 0));
  for (size_t i = 1; i < stored.size(); ++i) {
    EXPECT_NEAR(stored[i].y, 0.0f, 1e-6f);
    // With y at zero, an x that never falls means the normal swings steadily from forward to
    // right, without turning back.
    EXPECT_GE(stored[i].x, stored[i - 1].x);
  }
  // Quaternion products depend on order: the anchor's rotation stands on the left of the
  // placement. At the start the anchor's rotation is identity, so the placement alone remains.
  EXPECT_ROT_NEAR(path.GetAnchorRotation(1.0f, EndOfPathInstruction::Stop),
                  engine::math::fromEuler(0, 90, 0) * placement);
  EXPECT_ROT_NEAR(path.GetAnchorRotation(0.0f, EndOfPathInstruction::Stop), placement);
  EXPECT_ROT_NEAR(path.GetAnchorRotationByWeight(0.0f, EndOfPathInstruction::Stop), placement);

  bezier.setFlipNormals(true);
  EXPECT_VEC3_NEAR(VertexPath(bezier, nullptr, 0.3f, 0.01f).localNormals().back(), Vec3(-1, 0, 0));
}

TEST(VertexPathNormals, RotationFacesTheDirectionWithTheNormalUp) {
  const VertexPath path = sampled(twisted());
  for (float t : {0.1f, 0.5f, 0.8f}) {
    const engine::Quat rotation = path.GetRotation(t, EndOfPathInstruction::Stop);
    EXPECT_VEC3_NEAR(rotation * engine::kForward,
                     engine::math::normalized(path.GetDirection(t, EndOfPathInstruction::Stop)));
    // For unit vectors a dot product above 0.99 means less than about 8 degrees apart, so up may
    // lean slightly off the normal while forward has to match the direction closely.
    EXPECT_GT(dot(rotation * engine::kUp, path.GetNormal(t, EndOfPathInstruction::Stop)), 0.99f);
  }
}

}  // namespace
}  // namespace vandoly
