/*
 * Draws UI canvases on the 60 x 100 offscreen screen and checks the colours of single pixels. Each
 * test sets up its elements, calls drawFrame(), which steps the scene, renders and reads the
 * screen back, and then looks at that copy through pixel(). Changes made after drawFrame() stay
 * unseen until the next one. Positions count from the bottom left, and where no camera or element
 * draws the screen is expected to be black.
 */
#include <gmock/gmock.h>

#include "engine/render/RenderTexture.h"
#include "engine/content/ContentReader.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/draw/DrawTest.h"

namespace engine::testing {
namespace {

// Half open: the left and bottom edges belong to the rectangle, the right and top ones do not.
// Corner (10, 20) with size (20, 30) gives x 10 to 29 and y 20 to 49, so neighbouring rectangles
// share no pixel.
bool inside(int x, int y, Vec2 corner, Vec2 size) {
  return x >= corner.x && y >= corner.y && x < corner.x + size.x && y < corner.y + size.y;
}

TEST_F(DrawTest, AnImageCoversExactlyItsRectangle) {
  Canvas& canvas = makeCanvas();
  const Vec2 corner{10, 20}, size{20, 30};
  makeElement("Red", canvas, corner, size).color = Color::red;
  drawFrame();
  // ASSERT ends the test at the first wrong pixel, where EXPECT could report up to 6000 of them.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_THAT(pixel(x, y), LooksLike(inside(x, y, corner, size) ? Color::red : Color::black)) << x << ", " << y;
}

// A canvas as content gives it: fields read without the layout's setters,
// scaled up 2x from a 30 x 50 reference, a red button at the bottom centre
// 10 x 5 units, 10 up: 20 x 10 pixels, 20 up.
const char* kScaledScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas"},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [30, 50]}}],
  "children": [
    {"name": "Button", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                           "sizeDelta": [10, 5], "anchoredPosition": [0, 10]}},
      {"type": "Image", "fields": {"color": "#FF0000FF"}}]}]
})";

// The content above refers to nothing outside itself, so a call here means the reader took
// something for a reference, and the throw fails the test.
class NoOutsideReferences : public ReferenceResolver {
 public:
  Object* resolveOutside(const ReferenceText&) override { throw FieldError("no outside references here"); }
};

TEST_F(DrawTest, ACanvasFromContentDrawsItsElementsWhereTheyAreLaidOut) {
  // The objects are built first, then their fields are read, and only then does the root move into
  // the scene, which must have it before the frame is stepped.
  ContentReader reader("Screens/Scaled", "Scaled.json", Json::parse(kScaledScreen));
  reader.build();
  NoOutsideReferences outside;
  reader.readFields(outside);
  scene.addRoot(std::move(reader.takeRoots().front()));
  drawFrame();
  // Both axes scale by 2 (60 / 30 and 100 / 50). The button's 10 units become 20 pixels around x =
  // 30, so x runs from 20 to 39 and y from 20 to 29.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_THAT(pixel(x, y), LooksLike(inside(x, y, {20, 20}, {20, 10}) ? Color::red : Color::black)) << x << ", " << y;
}

TEST_F(DrawTest, ATextDrawsDarkPixelsInsideItsRectangleAndNoneOutside) {
  Canvas& canvas = makeCanvas();
  makeElement("Paper", canvas, {0, 0}, {kWidth, kHeight}).color = Color::white;
  const Vec2 corner{4, 40}, size{52, 40};
  Text& text = makeElement<Text>("Label", canvas, corner, size);
  text.text = "Hello world, this wraps";
  text.fontSize = 12;
  text.color = Color::black;
  drawFrame();
  int darkInside = 0, darkOutside = 0;
  // Glyph shapes and soft edges vary, so dark pixels are counted instead of compared one by one.
  // On white paper only the text can be dark.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (pixel(x, y).r < 0.5f) ++(inside(x, y, corner, size) ? darkInside : darkOutside);
  EXPECT_GT(darkInside, 20);
  EXPECT_EQ(darkOutside, 0);
}

TEST_F(DrawTest, AMaskClipsItsChildrenToItsGraphic) {
  Canvas& canvas = makeCanvas();
  Image& window = makeElement("Window", canvas, {10, 10}, {20, 20});
  window.object().addComponent<Mask>()->showMaskGraphic = false;
  // Offset by (-10, -10) from the window at (10, 10), the child would cover the whole screen, so
  // only the mask can keep green away from (5, 5) and (35, 50).
  makeElement("Inside", window, {-10, -10}, {kWidth, kHeight}).color = Color::green;
  makeElement("After", canvas, {40, 60}, {10, 10}).color = Color::yellow;
  drawFrame();
  EXPECT_THAT(pixel(20, 20), LooksLike(Color::green));
  EXPECT_THAT(pixel(5, 5), LooksLike(Color::black));
  EXPECT_THAT(pixel(35, 50), LooksLike(Color::black));
  // The stencil is back to normal after the masked subtree.
  EXPECT_THAT(pixel(45, 65), LooksLike(Color::yellow));
}

TEST_F(DrawTest, CanvasesDrawInSortingOrderOverTheCameraView) {
  makeCamera();
  // Made first but drawn last: order 5 against 1 decides, not creation.
  Canvas& top = makeCanvas("Top", 5);
  Canvas& below = makeCanvas("Below", 1);
  makeElement("TopImage", top, {0, 0}, {30, 30}).color = Color::red;
  makeElement("BelowImage", below, {10, 10}, {30, 30}).color = Color::green;
  drawFrame();
  // The first point lies in both images, the second only in the lower one, the third in neither.
  EXPECT_THAT(pixel(15, 15), LooksLike(Color::red));
  EXPECT_THAT(pixel(35, 35), LooksLike(Color::green));
  EXPECT_THAT(pixel(50, 80), LooksLike(kBackground));
}

TEST_F(DrawTest, ARawImageShowsWhatAPreviewCameraDrewIntoItsTarget) {
  Camera& preview = makeCamera("Preview");
  RenderTexture target(16, 16);
  // With a target set the camera leaves the screen alone, hence black at (5, 5). Magenta in the
  // image after a single frame also shows that the target is filled before the canvas draws.
  preview.targetTexture = &target;
  preview.backgroundColor = Color::magenta;
  Canvas& canvas = makeCanvas();
  auto& shown = makeElement<RawImage>("Preview", canvas, {20, 20}, {20, 20});
  shown.texture = &target;
  drawFrame();
  EXPECT_THAT(pixel(30, 30), LooksLike(Color::magenta));
  EXPECT_THAT(pixel(5, 5), LooksLike(Color::black));
}

}  // namespace
}  // namespace engine::testing
