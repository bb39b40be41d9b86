/*
 * Checks the distances and poses that CameraUtils derives for showing a given width and height,
 * for framing a bounding box and for facing one object from another. The first test depends on its
 * order: the 90-degree view, the aspect and the tilt it sets carry over to its later calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "game/feedback/CameraUtils.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
using testing::CameraRigTest;

TEST_F(CameraRigTest, LimitsAreTheDistancesAtWhichHalfExtentsFillTheView) {
  camera->fieldOfView = 90.0f;  // tan of half is 1
  camera->setAspect(0.5f);
  const engine::Vec2 limits = CameraUtils::calculateLimits(*camera, 2.0f, 3.0f);
  EXPECT_NEAR(limits.x, 4.0f, 1e-4f);
  EXPECT_NEAR(limits.y, 3.0f, 1e-4f);

  // Width 8 and height 6 give half extents 4 and 3: the larger limit is 8.
  cameraObject->transform().setEulerAngles({30.0f, 0.0f, 0.0f});
  const float a = 30.0f * 0.017453292f;
  EXPECT_VEC3_WITHIN(CameraUtils::getCameraPositionForBounds(8.0f, 6.0f),
                     Vec3(0.0f, 8.0f * std::sin(a), -8.0f * std::cos(a)), 1e-3f);
  CameraUtils::cameraToPlaneParallelToCameraPlane(8.0f, 6.0f);
  EXPECT_VEC3_WITHIN(cameraPosition(), Vec3(0.0f, 8.0f * std::sin(a), -8.0f * std::cos(a)), 1e-3f);

  CameraUtils::cameraToBounds(engine::Bounds(Vec3(1.0f, 2.0f, 0.0f), Vec3(8.0f, 6.0f, 1.0f)));
  // With a distance of 8 and a tilt of 30 degrees, the camera stays 8 in front of the box's centre
  // along z and rises by tan 30° × 8 = 4.62, so the centre lies on its line of sight.
  EXPECT_VEC3_WITHIN(cameraPosition(), Vec3(1.0f, 2.0f + std::tan(a) * 8.0f, -8.0f), 1e-3f);
}

TEST_F(CameraRigTest, FacingAnObjectPlacesAndTurnsAlongTheLineBetweenTwo) {
  engine::SceneObject& from = target("From", Vec3(1.0f, 0.0f, 0.0f));
  engine::SceneObject& to = target("To", Vec3(1.0f, 0.0f, 10.0f));
  engine::SceneObject& oriented = target("Oriented", Vec3(0.0f));
  CameraUtils::orientToFaceObject(oriented.transform(), from.transform(), to.transform(), 2.0f);
  EXPECT_VEC3_NEAR(oriented.transform().position(), Vec3(1.0f, 0.0f, 2.0f));
  EXPECT_VEC3_NEAR(oriented.transform().forward(), Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace vandoly
