/*
 * Pins down the camera's conversions between world, viewport and screen space, and then its choice
 * of size, aspect, main camera and clearing. Viewport coordinates run from 0 to 1 across the
 * picture, screen coordinates count pixels, and in both z is the depth in front of the camera. The
 * fixture sets a square screen before each test, so that the expected values can be worked out by
 * hand, and the tests place cameras in that world and compare points.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class CameraTest : public testing::WorldTest {
 protected:
  // A square screen gives an aspect of 1, and a viewport fraction times 1000 is the pixel. The
  // size is static state, so the destructor has to reset it for later tests.
  CameraTest() { Screen::setSize(1000, 1000); }
  ~CameraTest() override { Screen::reset(); }

  // The default tag makes the camera a candidate for Camera::main(); a test that wants a bystander
  // passes another one.
  Camera& makeCamera(const std::string& name = "Camera", const char* tag = "MainCamera") {
    SceneObject& o = makeObject(name);
    o.setTag(tag);
    return *o.addComponent<Camera>();
  }
};

TEST_F(CameraTest, KnownProjectionOfAnUnturnedCamera) {
  Camera& camera = makeCamera();
  camera.fieldOfView = 90.0f;  // half-height at distance d is d
  struct Case {
    Vec3 world;
    Vec3 viewport;
  };
  // At depth 4 the view reaches 4 to each side, 8 across. The point (-2, 1, 4) therefore lands at
  // x = 0.5 - 2/8 = 0.25 and y = 0.5 + 1/8 = 0.625.
  const Case cases[] = {
      {{0, 0, 10}, {0.5f, 0.5f, 10}},   // straight ahead: the centre
      {{10, 0, 10}, {1.0f, 0.5f, 10}},  // right edge
      {{0, -10, 10}, {0.5f, 0.0f, 10}},  // bottom edge
      {{0, 5, 10}, {0.5f, 0.75f, 10}},
      {{-2, 1, 4}, {0.25f, 0.625f, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_VEC3_NEAR(camera.worldToViewportPoint(c.world), c.viewport);
    EXPECT_VEC3_NEAR(camera.worldToScreenPoint(c.world), (c.viewport * Vec3(1000, 1000, 1)));
  }
}

TEST_F(CameraTest, PortraitScreenNarrowsTheView) {
  // Drops the fixture's square size for the default of 1080 by 1920. The field of view is
  // vertical, so the narrower screen shrinks the width and leaves the height alone.
  Screen::reset();
  Camera& camera = makeCamera();
  camera.fieldOfView = 90.0f;
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  EXPECT_EQ(camera.pixelWidth(), 1080);
  // Half-width at distance 10 is 10 * 0.5625, so x = 5.625 is the right edge.
  EXPECT_VEC3_NEAR(camera.worldToViewportPoint({5.625f, 0, 10}), (Vec3{1.0f, 0.5f, 10}));
  EXPECT_VEC3_NEAR(camera.worldToScreenPoint({5.625f, 0, 10}), (Vec3{1080.0f, 960.0f, 10}));
}

TEST_F(CameraTest, ConversionsRoundTripForAPlacedCamera) {
  struct Placement {
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
  };
  const Placement placements[] = {
      {{0, 0, 0}, {0, 0, 0}, 60},
      {{3, 2, -5}, {20, 45, 0}, 60},
      {{-1, 10, 4}, {80, -130, 15}, 35},
      {{0, 0, 0}, {0, 180, 0}, 120},
  };
  // Besides the centre and the corners there is a point outside the picture, (1.5, -0.5), because
  // the conversions must not clamp.
  const Vec3 viewportPoints[] = {{0.5f, 0.5f, 1}, {0, 0, 0.3f}, {1, 1, 50}, {0.2f, 0.9f, 7.5f}, {1.5f, -0.5f, 3}};
  for (const Placement& p : placements) {
    Camera& camera = makeCamera();
    camera.transform().setPosition(p.position);
    camera.transform().setEulerAngles(p.euler);
    camera.fieldOfView = p.fieldOfView;
    for (const Vec3& v : viewportPoints) {
      const Vec3 world = camera.viewportToWorldPoint(v);
      EXPECT_VEC3_WITHIN(camera.worldToViewportPoint(world), v, 1e-3f);
      const Vec3 screen = camera.viewportToScreenPoint(v);
      EXPECT_VEC3_WITHIN(camera.screenToWorldPoint(screen), world, 1e-3f);
      // Pixels are a thousand times larger numbers than viewport fractions, so the rounding error
      // grows with them and the tolerance is wider.
      EXPECT_VEC3_WITHIN(camera.worldToScreenPoint(world), screen, 0.05f);
    }
  }
}

TEST_F(CameraTest, ViewportDepthIsDistanceAlongTheCameraForward) {
  Camera& camera = makeCamera();
  camera.transform().setPosition({0, 0, -10});
  camera.transform().setEulerAngles({0, 90, 0});  // looks along +x
  EXPECT_VEC3_NEAR(camera.worldToViewportPoint({5, 0, -10}), (Vec3{0.5f, 0.5f, 5}));
  // A point behind the camera gives a negative depth, which is how a caller can tell it from one
  // in front.
  EXPECT_LT(camera.worldToViewportPoint({-5, 0, -10}).z, 0.0f);  // behind
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Camera& camera = makeCamera();
  camera.transform().setPosition({1, 2, 3});
  camera.transform().setEulerAngles({10, 30, 0});
  const Vec3 target = camera.screenToWorldPoint({250, 800, 20});
  // Same pixel as the target above, but with a depth of 0: the ray starts at the near plane
  // whatever the target's distance.
  const Ray ray = camera.screenPointToRay({250, 800, 0});
  EXPECT_NEAR(camera.worldToViewportPoint(ray.origin).z, camera.nearClipPlane, 1e-4f);
  // Measures how far along the ray the target lies. The point at that distance is the ray's
  // nearest to the target, and the two coincide only if the ray passes through it.
  const float along = math::dot(target - ray.origin, ray.direction);
  EXPECT_VEC3_WITHIN(ray.getPoint(along), target, 1e-3f);
  // Through the centre, the ray is the camera's forward.
  EXPECT_VEC3_NEAR(camera.screenPointToRay({500, 500, 0}).direction, camera.transform().forward());
}

TEST_F(CameraTest, TargetTextureGivesSizeAndAspectUntilAnAspectIsSet) {
  Camera& camera = makeCamera();
  RenderTexture target(400, 200);
  camera.targetTexture = &target;
  EXPECT_EQ(camera.pixelWidth(), 400);
  EXPECT_EQ(camera.pixelHeight(), 200);
  // 400 / 200 = 2, taken from the texture and not from the square screen. An aspect set by hand
  // wins over it until resetAspect().
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  camera.setAspect(0.5f);
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
  camera.resetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

// A camera drops out either by its own enabled flag or by its object being inactive. Once enabled
// again, the first camera takes its place back.
TEST_F(CameraTest, MainIsTheFirstLiveEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = makeCamera("Other", "Untagged");
  Camera& first = makeCamera("First");
  Camera& second = makeCamera("Second");
  EXPECT_EQ(Camera::main(), &first);
  first.enabled = false;
  EXPECT_EQ(Camera::main(), &second);
  second.object().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first.enabled = true;
  EXPECT_EQ(Camera::main(), &first);
  // This list ignores tags, so the untagged camera is in it, while the second is missing because
  // its object is inactive.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &first}));
}

TEST_F(CameraTest, RenderClearsTheTargetAsTheClearFlagsSay) {
  Camera& camera = makeCamera();
  RenderTexture target(4, 4);
  camera.targetTexture = &target;
  camera.backgroundColor = Color(0.2f, 0.4f, 0.6f, 1.0f);

  camera.clearFlags = CameraClearFlags::Depth;
  camera.render();
  // Clearing depth alone leaves the colour target so untouched that it has not even been created.
  EXPECT_FALSE(target.isCreated());

  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.render();
  EXPECT_EQ(target.getPixel(3, 3).toBytes(), camera.backgroundColor.toBytes());

  // The new background differs from what is in the target, so a clear that should not happen would
  // turn the pixel red.
  camera.backgroundColor = Color::red;
  camera.clearFlags = CameraClearFlags::Nothing;
  camera.render();
  EXPECT_EQ(target.getPixel(0, 0).toBytes(), (Color(0.2f, 0.4f, 0.6f, 1.0f).toBytes()));
}

}  // namespace
}  // namespace engine
