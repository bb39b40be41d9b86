/*
 * Tests which renderers a camera can see by moving, scaling, turning or switching off a cube and
 * the cameras around it. isVisible asks whether some camera sees the cube, while isVisibleTo asks
 * one given camera; with the fixture's single camera the two agree.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// A camera at the origin looking along +z (90 degrees, square screen) and a
// unit cube placed in each test.
class VisibilityTest : public testing::WorldTest {
 protected:
  VisibilityTest() {
    Screen::setSize(800, 800);
    SceneObject& eye = makeObject("Eye");
    eye.setTag("MainCamera");
    camera = eye.addComponent<Camera>();
    camera->fieldOfView = 90.0f;
    camera->farClipPlane = 100.0f;
    cube = createPrimitive(PrimitiveType::Cube)->getComponent<MeshRenderer>();
  }
  // The screen size is static and would otherwise carry over into later tests.
  ~VisibilityTest() override { Screen::reset(); }

  Camera* camera;
  MeshRenderer* cube;
};

TEST_F(VisibilityTest, FrustumDecidesByTheWorldBox) {
  struct Case {
    const char* where;
    Vec3 position;
    bool visible;
  };
  // With 90 degrees and a square screen the view reaches as far sideways and upwards as it is
  // deep, so 10 units at z = 10. The cube adds 0.5 each way: at x = 10.4 its box begins at 9.9 and
  // is seen, and at z = 100.4 it begins at 99.9, just before the far plane at 100.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind", {0, 0, -10}, false},
      {"far right", {20, 0, 10}, false},
      {"straddling the right edge", {10.4f, 0, 10}, true},  // centre outside, box inside
      {"above", {0, 12, 10}, false},
      {"closer than the near plane", {0, 0, -0.6f}, false},
      {"beyond the far plane", {0, 0, 101}, false},
      {"just inside the far plane", {0, 0, 100.4f}, true},
  };
  for (const Case& c : cases) {
    cube->transform().setPosition(c.position);
    EXPECT_EQ(cube->isVisible(), c.visible) << c.where;
    EXPECT_EQ(cube->isVisibleTo(*camera), c.visible) << c.where;
  }
}

TEST_F(VisibilityTest, ScaledAndTurnedBoxesUseTheirWorldExtent) {
  // The box starts at x = 13.5, outside the edge near x = 10. Scaling to 10 moves its start to 14
  // - 5 = 9; the turn about z makes it one unit wide again.
  cube->transform().setPosition({14, 0, 10});
  EXPECT_FALSE(cube->isVisible());
  cube->transform().setLocalScale({10, 1, 1});  // reaches back to x = 9
  EXPECT_TRUE(cube->isVisible());
  EXPECT_VEC3_NEAR(cube->bounds().size(), (Vec3{10, 1, 1}));
  cube->transform().setEulerAngles({0, 0, 90});  // the long side now runs along y
  EXPECT_FALSE(cube->isVisible());
}

TEST_F(VisibilityTest, HiddenByCullingMaskDisabledSwitchesOrNoCamera) {
  cube->transform().setPosition({0, 0, 10});
  ASSERT_TRUE(cube->isVisible());

  cube->object().setLayer(5);
  camera->cullingMask = LayerMask::allExcept(5);
  EXPECT_FALSE(cube->isVisible());
  // Each switch is put back before the next is tried, so that every false result has a single
  // cause.
  camera->cullingMask = LayerMask::everything();

  cube->enabled = false;
  EXPECT_FALSE(cube->isVisible());
  cube->enabled = true;

  camera->enabled = false;
  EXPECT_FALSE(cube->isVisible());
  camera->enabled = true;

  camera->object().setActive(false);
  EXPECT_FALSE(cube->isVisible());
}

TEST_F(VisibilityTest, AnyCameraThatSeesItIsEnough) {
  cube->transform().setPosition({0, 0, -10});
  EXPECT_FALSE(cube->isVisible());
  SceneObject& back = makeObject("Back");
  // Half a turn about y makes this camera look along -z, where the cube is.
  back.transform().setEulerAngles({0, 180, 0});
  Camera* rear = back.addComponent<Camera>();
  EXPECT_TRUE(cube->isVisible());
  EXPECT_TRUE(cube->isVisibleTo(*rear));
  EXPECT_FALSE(cube->isVisibleTo(*camera));
}

}  // namespace
}  // namespace engine
