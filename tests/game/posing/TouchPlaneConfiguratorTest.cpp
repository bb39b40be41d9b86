/*
 * Checks how guide points are laid out for a move from one pose to another. The configurator puts
 * a point on its bone in the source pose and turns it by the path to the same bone in the target
 * pose; the screen variant uses a single pose and the camera instead. Both snapshots come from one
 * standing figure, so a bone has no path until a test moves it. The tests then run the
 * configurator and read the resulting transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKGuidePointTouchPlaneFacingScreenConfigurator.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::Vec3;

// Two snapshots of the sample character's standing pose; the target's right
// hand is then moved along `path`, its left hand stays. The guide points
// lie under the configurator's object.
class TouchPlaneConfiguratorTest : public testing::IKFigureFixture {
 protected:
  // The guide points are made as children of holder, and that is how the configurators reach them;
  // nothing hands the points over directly.
  TouchPlaneConfiguratorTest() : holder(makeObject("Generated")) {
    source = snapshot("Source");
    target = snapshot("Target");
    configurator = holder.addComponent<IKGuidePointTouchPlaneConfigurator>();
    configurator->sourcePose = source;
    configurator->targetPose = target;
    right = guidePoint("Right Hand", BipedEffector::RightHand);
    left = guidePoint("Left Hand", BipedEffector::LeftHand);
  }

  IKBoneOrientationCache* snapshot(const char* name) {
    auto* cache = makeObject(name).addComponent<IKBoneOrientationCache>();
    cache->ik = ik;
    cache->generate();
    return cache;
  }
  IKGuidePoint* guidePoint(const char* name, BipedEffector type) {
    engine::SceneObject& o = makeObject(name, &holder);
    auto* point = o.addComponent<IKGuidePoint>();
    point->effectorType = type;
    // The control point starts off centre so that the tests can see generate() bring it back to
    // zero.
    point->controlPoint->setLocalPosition(Vec3(0.2f, 0.1f, 0.0f));
    return point;
  }
  Vec3 at(IKBoneOrientationCache* cache, BipedEffector type) {
    return cache->getCachedOrientation(type)->transform().position();
  }
  // Shifts one bone of the target snapshot in world space; the source snapshot keeps the start of
  // the path.
  void moveTarget(BipedEffector type, Vec3 by) {
    engine::Transform& t = target->getCachedOrientation(type)->transform();
    t.setPosition(t.position() + by);
  }

  engine::SceneObject& holder;
  IKBoneOrientationCache* source = nullptr;
  IKBoneOrientationCache* target = nullptr;
  IKGuidePointTouchPlaneConfigurator* configurator = nullptr;
  IKGuidePoint* right = nullptr;
  IKGuidePoint* left = nullptr;
};

TEST_F(TouchPlaneConfiguratorTest, ThePlaneHoldsThePathFromTheSourceBoneToTheTargetBone) {
  // The direction is (2/3, 2/3, 1/3), so the path climbs as it goes; a plane whose normal stays
  // level can still hold it.
  const Vec3 path = engine::math::normalized(Vec3(1.0f, 1.0f, 0.5f));
  moveTarget(BipedEffector::RightHand, path * 0.6f);
  configurator->generate();
  engine::Transform& t = right->transform();
  EXPECT_VEC3_NEAR(t.position(), at(source, BipedEffector::RightHand));
  EXPECT_VEC3_NEAR(right->controlPoint->localPosition(), Vec3(0.0f));
  EXPECT_VEC3_WITHIN(t.right(), path, 1e-4f) << "a touch line runs along the path";
  EXPECT_NEAR(t.forward().y, 0.0f, 1e-4f) << "the plane's normal lies level";
  EXPECT_NEAR(engine::math::dot(t.forward(), path), 0.0f, 1e-4f) << "and across the path";
}

TEST_F(TouchPlaneConfiguratorTest, OffsetsTurnThePlaneAfterTheLookRotation) {
  moveTarget(BipedEffector::RightHand, Vec3(0.5f, 0.5f, 0.0f));
  const Vec3 path = engine::math::normalized(Vec3(1.0f, 1.0f, 0.0f));
  configurator->angleOffset = Vec3(0.0f);
  configurator->generate();
  EXPECT_VEC3_WITHIN(right->transform().forward(), path, 1e-4f) << "no offset: the normal points along the path";
  // A bone that stays where it was: the offset alone.
  EXPECT_ROT_NEAR(left->transform().rotation(), engine::identityRotation());
  // With no path there is no look direction, so the left hand shows the offset alone. For a bone
  // that moved, -90 about y turns the right axis to where forward pointed, which lays the path in
  // the plane.
  configurator->angleOffset = Vec3(0.0f, -90.0f, 0.0f);
  configurator->generate();
  EXPECT_ROT_NEAR(left->transform().rotation(), engine::math::fromEuler(0.0f, -90.0f, 0.0f));
}

TEST_F(TouchPlaneConfiguratorTest, WithoutASourceTheCurrentPoseIsSnapshotUnderTheConfigurator) {
  configurator->sourcePose = nullptr;
  engine::Transform& hand = bone(BipedEffector::RightHand);
  // Taken before generate(), which has no source here and must fall back on where the figure's
  // hand is now.
  const Vec3 standing = hand.position();
  moveTarget(BipedEffector::RightHand, Vec3(0.4f, 0.0f, 0.0f));
  configurator->generate();
  ASSERT_NE(configurator->sourcePose, nullptr);
  EXPECT_EQ(configurator->sourcePose->object().name(), "SourceOrientationCache");
  EXPECT_EQ(configurator->sourcePose->transform().parent(), &holder.transform());
  EXPECT_VEC3_NEAR(right->transform().position(), standing);
  EXPECT_VEC3_WITHIN(right->transform().right(), Vec3(1, 0, 0), 1e-4f);
}

TEST_F(TouchPlaneConfiguratorTest, ExtendingScalesEachPathFromItsSource) {
  moveTarget(BipedEffector::RightHand, Vec3(0.0f, 0.3f, 0.0f));
  // The target becomes source plus path times the factor, so 0.3 up turns into 0.6 up, while the
  // left hand's zero path stays zero.
  configurator->extendOrientations(2.0f);
  EXPECT_VEC3_NEAR(at(target, BipedEffector::RightHand), at(source, BipedEffector::RightHand) + Vec3(0.0f, 0.6f, 0.0f));
  EXPECT_VEC3_NEAR(at(target, BipedEffector::LeftHand), at(source, BipedEffector::LeftHand));
}

TEST_F(TouchPlaneConfiguratorTest, TheFacingScreenPlaneSitsOnThePoseAndFacesTheCamera) {
  engine::SceneObject& cameraObject = makeObject("Main Camera");
  cameraObject.setTag("MainCamera");
  // The camera is both turned and tilted, but the plane may take the turn alone: clearing y from
  // the camera's forward and normalising leaves about (0.5, 0, 0.87), the 30 degree heading
  // without the 20 degree pitch.
  cameraObject.transform().setRotation(engine::math::fromEuler(20.0f, 30.0f, 0.0f));
  cameraObject.addComponent<engine::Camera>();
  auto* facing = holder.addComponent<IKGuidePointTouchPlaneFacingScreenConfigurator>();
  facing->pose = target;
  moveTarget(BipedEffector::RightHand, Vec3(0.0f, 0.3f, 0.0f));
  facing->generate();
  engine::Transform& t = right->transform();
  EXPECT_VEC3_NEAR(t.position(), at(target, BipedEffector::RightHand));
  EXPECT_VEC3_NEAR(right->controlPoint->localPosition(), Vec3(0.0f));
  EXPECT_VEC3_WITHIN(t.right(), cameraObject.transform().right(), 1e-4f);
  Vec3 level = cameraObject.transform().forward();
  level.y = 0.0f;
  EXPECT_VEC3_WITHIN(t.forward(), engine::math::normalized(level), 1e-4f);
}

}  // namespace
}  // namespace vandoly
