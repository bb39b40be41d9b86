/*
 * Checks how anchors, pivot, size and offsets place a UI rectangle, and how points convert between
 * screen pixels, canvas units and an element's own frame. Tests of the fixture start from one
 * centred panel and usually hang children on it, set layout values and compare the result in two
 * views. One view is rect(), measured from the element's own pivot; the other is world positions,
 * which on an overlay canvas are screen pixels. Tests with a scaler change how many pixels one
 * unit covers, so the same panel gives different world numbers there.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

class RectTransformTest : public testing::UiTest {
 protected:
  // A 400 x 200 panel centred on a 1080 x 1920 overlay canvas.
  RectTransformTest() {
    // The canvas member is already initialised when this body runs. The panel keeps its centred
    // anchors and so covers x 340 to 740 and y 860 to 1060 on screen, the base of most numbers
    // below.
    RectTransform& p = RectTransform::of(makeObject("Panel", &canvas.object()));
    p.setSizeDelta({400, 200});
    panel = &p;
  }
  // Adds a new object on each call, even for a name used before.
  RectTransform& child(const std::string& name) { return RectTransform::of(makeObject(name, &panel->object())); }

  Canvas& canvas = makeCanvas();
  RectTransform* panel = nullptr;
};

// The root's pivot is its centre, so the rect starts at minus half the size while the position is
// the screen's middle. Corner 0 is the lower left, 540 - 200 and 960 - 100; corner 2 is the upper
// right.
TEST_F(RectTransformTest, RootOverlayCanvasCoversTheScreenInPixels) {
  RectTransform& root = canvas.rectTransform();
  EXPECT_EQ(root.rect(), Rect(-540, -960, 1080, 1920));
  EXPECT_VEC3_NEAR(root.transform().position(), Vec3(540, 960, 0));
  auto corners = panel->worldCorners();
  EXPECT_VEC3_NEAR(corners[0], Vec3(340, 860, 0));
  EXPECT_VEC3_NEAR(corners[2], Vec3(740, 1060, 0));
}

// The size is what the anchors span plus sizeDelta, and the anchored position runs from the anchor
// point to the pivot. In the second case the panel's lower-left corner is (-200, -100) from its
// centre, and adding (5, 5) gives (-195, -95). In the last, 400 - 20 and 200 - 20 give 380 x 180.
TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceThePivot) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 local;  // expected Transform local x, y
    // Measured from the pivot, so a pivot at the lower left gives a rect that starts at 0, 0.
    Rect rect;
  };
  const Case cases[] = {
      // Centred, fixed size: the pivot sits at the parent's centre plus the offset.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {10, 20}, {-25, -20, 50, 40}},
      // Hung on the lower-left corner by its own lower-left corner.
      {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 40}, {-195, -95}, {0, 0, 50, 40}},
      // Top-right corner, pivot at its own top-right.
      {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 40}, {200, 100}, {-50, -40, 50, 40}},
      // Stretched over the full width, 30 high, at the bottom.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {0, -100}, {-200, 0, 400, 30}},
      // Stretched both ways with a 10 unit margin on every side.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
  };
  for (const Case& c : cases) {
    // Children of earlier passes stay under the panel; they do not matter, as each is laid out
    // against the parent and not against its siblings.
    RectTransform& r = child("Child");
    r.setAnchorMin(c.anchorMin);
    r.setAnchorMax(c.anchorMax);
    r.setPivot(c.pivot);
    r.setSizeDelta(c.sizeDelta);
    r.setAnchoredPosition(c.anchored);
    const Vec3 local = r.transform().localPosition();
    EXPECT_EQ(Vec2(local.x, local.y), c.local);
    EXPECT_EQ(r.rect(), c.rect);
    EXPECT_EQ(r.anchoredPosition(), c.anchored);
  }
}

// Setting one offset has to change both the size and the anchored position, or the opposite corner
// would move as well. The first step leaves the lower-left corner at (340, 860) and brings the
// right edge from 740 to 640.
TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  RectTransform& fill = child("Fill");
  fill.setAnchorMin({0, 0});
  fill.setAnchorMax({1, 1});
  fill.setSizeDelta({0, 0});
  fill.setOffsetMax({-100, 0});  // pull the right edge in by 100
  EXPECT_EQ(fill.rect().width, 300.0f);
  EXPECT_EQ(fill.offsetMin(), Vec2(0, 0));
  EXPECT_EQ(fill.offsetMax(), Vec2(-100, 0));
  auto corners = fill.worldCorners();
  EXPECT_VEC3_NEAR(corners[0], Vec3(340, 860, 0));
  EXPECT_VEC3_NEAR(corners[2], Vec3(640, 1060, 0));

  fill.setOffsetMin({20, 10});
  // 400 - 20 - 100 = 280 wide and 200 - 10 = 190 high, still around a centred pivot.
  EXPECT_EQ(fill.rect(), Rect(-140, -95, 280, 190));
  EXPECT_VEC3_NEAR(fill.worldCorners()[0], Vec3(360, 870, 0));
}

// The resize must reach two levels down: Grandchild hangs on the corner of Stretch, which itself
// grows with the panel. The anchored positions stay as they were set, and the world positions
// follow from the new size.
TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsOfChildren) {
  RectTransform& corner = child("Corner");
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  corner.setAnchoredPosition({-10, -10});
  RectTransform& stretch = child("Stretch");
  stretch.setAnchorMin({0, 0});
  stretch.setAnchorMax({1, 1});
  stretch.setSizeDelta({0, 0});
  RectTransform& grandchild = RectTransform::of(makeObject("Grandchild", &stretch.object()));
  grandchild.setAnchorMin({0, 0});
  grandchild.setAnchorMax({0, 0});
  grandchild.setAnchoredPosition({0, 0});

  panel->setSizeDelta({600, 300});
  EXPECT_EQ(corner.anchoredPosition(), Vec2(-10, -10));
  EXPECT_VEC3_NEAR(corner.transform().position(), Vec3(540 + 300 - 10, 960 + 150 - 10, 0));
  EXPECT_EQ(stretch.rect().size(), Vec2(600, 300));
  EXPECT_VEC3_NEAR(grandchild.transform().position(), Vec3(540 - 300, 960 - 150, 0));
}

// The link also works the other way: a change made through Transform is read back as a new
// anchored position. If it were not taken over, the relayout after the panel's resize would put
// the element back at (10, 10).
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& r = child("Moved");
  r.setAnchoredPosition({10, 10});
  Transform& t = r.transform();
  t.setPosition(t.position() + Vec3(5, -5, 0));
  EXPECT_EQ(r.anchoredPosition(), Vec2(15, 5));
  panel->setSizeDelta({800, 800});  // a relayout keeps the moved place
  EXPECT_EQ(r.anchoredPosition(), Vec2(15, 5));
  EXPECT_VEC3_NEAR(t.position(), Vec3(555, 965, 0));
}

// The object is moved before it gets its RectTransform, and that place is kept instead of being
// reset to zero. With centred anchors the local position and the anchored position are the same; z
// is carried along too.
TEST_F(RectTransformTest, FirstLayoutAdoptsWhereTheTransformAlreadyIs) {
  SceneObject& o = makeObject("Placed", &panel->object());
  o.transform().setLocalPosition({30, 40, 7});
  RectTransform& r = RectTransform::of(o);
  EXPECT_EQ(r.anchoredPosition(), Vec2(30, 40));
  EXPECT_EQ(r.anchoredPosition3D(), Vec3(30, 40, 7));
}

TEST_F(RectTransformTest, ReparentingLaysOutAgainstTheNewParent) {
  RectTransform& r = child("Traveller");
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setAnchoredPosition({0, 0});
  r.transform().setParent(&canvas.transform(), false);
  // Lays the element out against the canvas before its position is read. Under the panel the same
  // anchors stood for (340, 860).
  r.refresh();
  EXPECT_VEC3_NEAR(r.transform().position(), Vec3(0, 0, 0));  // the screen's lower-left corner
}

TEST_F(RectTransformTest, ScreenSizeAndScalerChangesReachTheCanvasRectangle) {
  auto* scaler = canvas.object().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  // 1080 / 540 = 2 pixels per unit.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  EXPECT_EQ(canvas.size(), Vec2(540, 960));
  // The panel is still 400 x 200 units, now 800 x 400 pixels, so half of it is 400 and 200 pixels.
  EXPECT_VEC3_NEAR(panel->worldCorners()[0], Vec3(540 - 400, 960 - 200, 0));  // canvas units are 2 pixels

  // The scale becomes about 3.56 and the canvas about 303.75 units high. The fraction is not exact
  // in floating point, hence the tolerances below.
  Screen::setSize(1920, 1080);  // matching the width: 1920 / 540 pixels per unit
  EXPECT_NEAR(canvas.size().x, 540.0f, 1e-3f);
  EXPECT_NEAR(canvas.size().y, 1080.0f * 540.0f / 1920.0f, 1e-3f);
  EXPECT_VEC3_NEAR(canvas.transform().position(), Vec3(960, 540, 0));
}

// Needs no canvas, as scaleFor() takes the screen size as an argument. A match of 0.5 gives
// exactly 1 because the two ratios are blended by their product: 16/9 and 9/16 cancel out, where a
// plain average would give about 1.17. Expand takes the smaller ratio and Shrink the larger.
TEST(CanvasScalerModes, ScaleWithScreenSize) {
  struct Case {
    ScreenMatchMode mode;
    float match;
    Vec2 screen;
    float scale;
  };
  // Reference 1080 x 1920; a landscape 1920 x 1080 screen: width ratio 16/9, height ratio 9/16.
  const Case cases[] = {
      {ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1920, 1080}, 16.0f / 9.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 1.0f, {1920, 1080}, 9.0f / 16.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1920, 1080}, 1.0f},
      {ScreenMatchMode::Expand, 0.0f, {1920, 1080}, 9.0f / 16.0f},
      {ScreenMatchMode::Shrink, 0.0f, {1920, 1080}, 16.0f / 9.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 0.0f, {540, 960}, 0.5f},
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-5f);
  }
  // A new scaler is in its constant mode, which returns scaleFactor whatever the screen size.
  CanvasScaler constant;
  constant.scaleFactor = 3.0f;
  EXPECT_EQ(constant.scaleFor({100, 100}), 3.0f);
  constant.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  constant.referenceResolution = {0, 0};
  EXPECT_EQ(constant.scaleFor({100, 100}), 1.0f);  // a broken reference falls back to 1
}

// Canvas points count from the canvas centre and in units of 2 pixels here: the screen's
// lower-right corner is 540 and -960 pixels away, so (270, -480).
TEST_F(RectTransformTest, ScreenAndCanvasPointsConvertBothWays) {
  auto* scaler = canvas.object().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  EXPECT_EQ(UiSpace::screenToCanvasPoint(canvas, {540, 960}), Vec2(0, 0));
  EXPECT_EQ(UiSpace::screenToCanvasPoint(canvas, {1080, 0}), Vec2(270, -480));
  EXPECT_EQ(UiSpace::canvasToScreenPoint(canvas, {270, -480}), Vec2(1080, 0));

  Vec2 local;
  // The camera argument is null, as the canvas is an overlay. An offset of 20 and -40 pixels
  // becomes 10 and -20 units.
  ASSERT_TRUE(UiSpace::screenPointToLocalPointInRectangle(*panel, {540 + 20, 960 - 40}, nullptr, local));
  EXPECT_EQ(local, Vec2(10, -20));
  // Half of the panel's width is 200 units or 400 pixels, so 398 is just inside and 402 just
  // outside.
  EXPECT_TRUE(UiSpace::rectangleContainsScreenPoint(*panel, {540 + 398, 960}, nullptr));
  EXPECT_FALSE(UiSpace::rectangleContainsScreenPoint(*panel, {540 + 402, 960}, nullptr));
  EXPECT_EQ(UiSpace::screenRect(*panel, nullptr), Rect(140, 760, 800, 400));
}

// Without the turn the element would reach 50 to the side and 10 upwards, and both answers would
// be the other way round. The point has to be turned into the element's frame before it is
// compared with the rect.
TEST_F(RectTransformTest, TurnedElementIsHitInItsOwnFrame) {
  RectTransform& r = child("Turned");
  r.setSizeDelta({100, 20});
  r.transform().setLocalRotation(math::angleAxis(90.0f, kForward));  // now 20 wide, 100 high on screen
  EXPECT_TRUE(UiSpace::rectangleContainsScreenPoint(r, {540, 960 + 45}, nullptr));
  EXPECT_FALSE(UiSpace::rectangleContainsScreenPoint(r, {540 + 45, 960}, nullptr));
}

}  // namespace
}  // namespace engine
