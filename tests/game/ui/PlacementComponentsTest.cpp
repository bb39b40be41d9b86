/*
 * Tests two components that tie world positions to places on the screen: a pointer image held at
 * the canvas edge toward a tracked object, and an object that flies to a screen corner. Targets
 * are placed through the camera's viewport, where 0 to 1 spans the view, at depth 10. Frames must
 * then be stepped before results are read, since the components do their work as the world
 * updates.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ImageTrackingWorldObjectOnScreenBounds.h"
#include "game/ui/MoveToUiCanvasObject.h"
#include "tests/game/ui/MainCameraTest.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;

using PlacementTest = testing::MainCameraTest;

class EdgePointerTest : public PlacementTest {
 protected:
  EdgePointerTest() {
    canvas = makeObject("Canvas").addComponent<engine::Canvas>();
    engine::SceneObject& pointerObject = makeObject("Pointer", &canvas->object());
    pointer = pointerObject.addComponent<engine::Image>();
    tracker = pointerObject.addComponent<ImageTrackingWorldObjectOnScreenBounds>();
    tracked = &makeObject("Tracked");
    tracker->image = pointer;
    tracker->worldObject = &tracked->transform();
    tracker->angleOffset = 15.0f;
  }
  // Viewport (0.5, 0.5) is the middle of the view, and values below 0 or above 1 lie outside it.
  // The step comes after the move so that the tracker sees the new position.
  void showAt(float vx, float vy) {
    tracked->transform().setPosition(camera->viewportToWorldPoint({vx, vy, 10.0f}));
    stepFrames(1);
  }
  engine::Canvas* canvas = nullptr;
  engine::Image* pointer = nullptr;
  ImageTrackingWorldObjectOnScreenBounds* tracker = nullptr;
  engine::SceneObject* tracked = nullptr;
};

TEST_F(EdgePointerTest, ThePointerShowsAtTheEdgeTowardAnObjectWellOutOfView) {
  stepFrames(1);
  EXPECT_EQ(tracker->canvas.get(), canvas);
  EXPECT_FLOAT_EQ(tracker->width, 1080.0f);
  EXPECT_FLOAT_EQ(tracker->height, 1920.0f);

  // With m = 0.15 this gives 377.85 across and, on the next line, 671.85 up, both measured from
  // the canvas centre.
  const float edgeX = 0.35f * 1080.0f - 0.15f;  // (0.5 − m) × W − m
  const float edgeY = 0.35f * 1920.0f - 0.15f;
  struct Case {
    float vx, vy;
    bool shown;
    Vec2 at;
    float angle;
  };
  // At 1.05 the object is just out of view and the pointer stays hidden; at 1.1 it shows. The
  // angles are the direction plus the offset of 15: left is 180 + 15 = 195, and the corner is 45 +
  // 15 = 60, the 45 coming from equal viewport offsets rather than pixel ones.
  for (const Case c : {Case{0.5f, 0.5f, false, {}, 0}, Case{1.05f, 0.5f, false, {}, 0},
                       Case{1.1f, 0.5f, true, {edgeX, 0.0f}, 15.0f}, Case{-0.1f, 0.5f, true, {-edgeX, 0.0f}, 195.0f},
                       Case{0.5f, 1.2f, true, {0.0f, edgeY}, 105.0f}, Case{1.5f, 1.5f, true, {edgeX, edgeY}, 60.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.vx << ", " << c.vy);
    showAt(c.vx, c.vy);
    EXPECT_EQ(pointer->enabled(), c.shown);
    if (!c.shown) continue;
    const Vec2 at = engine::RectTransform::of(*pointer).anchoredPosition();
    EXPECT_NEAR(at.x, c.at.x, 1e-2f);
    EXPECT_NEAR(at.y, c.at.y, 1e-2f);
    // Measuring the angle between two rotations makes 195 and -165 degrees count as equal.
    EXPECT_NEAR(engine::math::angle(pointer->transform().localRotation(), engine::math::fromEuler(0.0f, 0.0f, c.angle)),
                0.0f, 0.05f);
  }
}

TEST_F(EdgePointerTest, WithoutAnObjectThePointerHides) {
  showAt(2.0f, 0.5f);
  EXPECT_TRUE(pointer->enabled());
  tracker->worldObject = nullptr;
  stepFrames(1);
  EXPECT_FALSE(pointer->enabled());
}

TEST_F(PlacementTest, AFlyingObjectHeadsForTheTopRightCornerAtItsSpeedAndShrinks) {
  engine::SceneObject& gem = makeObject("Gem");
  gem.transform().setPosition(camera->viewportToWorldPoint({0.2f, 0.2f, 10.0f}));
  auto* flight = gem.addComponent<MoveToUiCanvasObject>();
  stepFrames(1);
  EXPECT_VEC3_WITHIN(flight->endScreenPosition, Vec3(0.85f * 1080.0f, 0.9f * 1920.0f, 5.0f), 1e-2f);
  EXPECT_VEC3_NEAR(flight->worldCameraPlaneNormal, Vec3(1.0f, 0.0f, 0.0f));
  const float step = 3000.0f * world.clock().frameTime;
  EXPECT_NEAR(engine::math::distance(flight->currentScreenPosition, flight->startScreenPosition), step, 1e-2f);
  EXPECT_VEC3_WITHIN(camera->worldToScreenPoint(gem.transform().position()), flight->currentScreenPosition, 1e-2f);

  stepSeconds(1.0f);
  // From (216, 384) to (918, 1728) is about 1516 pixels, roughly half a second at 3000 a second,
  // so one second is enough to arrive.
  EXPECT_VEC3_WITHIN(flight->currentScreenPosition, flight->endScreenPosition, 1e-3f);
  EXPECT_VEC3_WITHIN(gem.transform().localScale(), Vec3(0.65f), 1e-4f);
}

}  // namespace
}  // namespace vandoly
