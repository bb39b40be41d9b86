/*
 * Checks the helpers that convert screen, viewport and world points to canvas positions, and those
 * that dim buttons and set their text. The conversion tests build a canvas for each render mode
 * and compare results with values worked out from its size, or map them back to the starting
 * point. The button tests build small object trees with inactive children to show which objects a
 * helper reaches.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/ui/UIUtils.h"
#include "tests/game/ui/MainCameraTest.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::RenderMode;
using engine::Vec2;
using engine::Vec3;

class UIUtilsTest : public testing::MainCameraTest {
 protected:
  // Each call adds another canvas object, so loops over modes and scales get a fresh canvas for
  // every case.
  engine::Canvas& canvas(RenderMode mode, float scale = 1.0f) {
    auto* c = makeObject("Canvas").addComponent<engine::Canvas>();
    c->renderMode = mode;
    c->setScaleFactor(scale);
    return *c;
  }
};

TEST_F(UIUtilsTest, ScreenCornersMapToCanvasPositionsThatLandBackOnThem) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
    for (const float scale : {1.0f, 2.0f}) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << ", scale " << scale);
      engine::Canvas& c = canvas(mode, scale);
      // An element anchored at the canvas centre, placed at each position.
      engine::RectTransform& element = engine::RectTransform::of(makeObject("Marker", &c.object()));
      // At scale 1 the lower-left corner should come out as (-w/2, -h/2), since positions count
      // from the canvas centre.
      for (const Vec2 corner : {Vec2(0, 0), Vec2(w, 0), Vec2(0, h), Vec2(w, h), Vec2(w / 2, h / 2)}) {
        const Vec3 p = UIUtils::ScreenToCanvasPosition(c, {corner.x, corner.y, 0.0f});
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        element.setAnchoredPosition({p.x, p.y});
        const Vec3 world = element.transform().position();
        EXPECT_NEAR(world.x, corner.x, 1e-2f);
        EXPECT_NEAR(world.y, corner.y, 1e-2f);
        // The same position also goes through the engine's own mapping, so the two conversions
        // must agree and not merely cancel out in the marker's placement.
        EXPECT_NEAR(engine::UiSpace::canvasToScreenPoint(c, {p.x, p.y}).x, corner.x, 1e-2f);
      }
    }
  }
}

TEST_F(UIUtilsTest, WorldPointsMapThroughTheViewportOnEveryCanvasMode) {
  // Viewport (0.5, 0.5) is the middle of the view and (1, 1) its upper-right corner, both 10 units
  // from the camera.
  const Vec3 centre = camera->viewportToWorldPoint({0.5f, 0.5f, 10.0f});
  const Vec3 topRight = camera->viewportToWorldPoint({1.0f, 1.0f, 10.0f});
  for (const RenderMode mode :
       {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace}) {
    SCOPED_TRACE(static_cast<int>(mode));
    engine::Canvas& c = canvas(mode);
    engine::RectTransform& rect = c.rectTransform();
    // A world-space canvas gets its size here, so the upper-right point should land at (100, 50).
    if (mode == RenderMode::WorldSpace) rect.setSizeDelta({200.0f, 100.0f});
    const Vec2 size = c.size();

    // This call leaves the camera out and the next one passes it; both must go through the same
    // view.
    EXPECT_VEC3_NEAR(UIUtils::WorldToCanvasPosition(c, centre), Vec3(0.0f));
    EXPECT_VEC3_WITHIN(UIUtils::WorldToCanvasPosition(c, topRight, camera), Vec3(size.x / 2, size.y / 2, 0.0f), 1e-2f);
    // The depth of 5 must not leak into the result, whose z stays 0.
    EXPECT_VEC3_NEAR(UIUtils::ViewportToCanvasPosition(c, {0.0f, 0.0f, 5.0f}), Vec3(-size.x / 2, -size.y / 2, 0.0f));

    // The RectTransform form is relative to the canvas pivot.
    const Vec2 pivot = rect.pivot();
    // The expected value is the centre measured from the lower-left corner, less the pivot's share
    // of the size. For a size of 200 and a pivot of 0.5 that is 100 - 100 = 0.
    const Vec2 atCentre = UIUtils::WorldToCanvasPosition(rect, *camera, centre);
    EXPECT_NEAR(atCentre.x, 0.5f * size.x - size.x * pivot.x, 1e-2f);
    EXPECT_NEAR(atCentre.y, 0.5f * size.y - size.y * pivot.y, 1e-2f);
  }
}

TEST_F(UIUtilsTest, TheRectTransformFormCountsFromALowerLeftPivot) {
  engine::Canvas& c = canvas(RenderMode::WorldSpace);
  engine::RectTransform& rect = c.rectTransform();
  rect.setSizeDelta({200.0f, 100.0f});
  rect.setPivot({0.0f, 0.0f});
  // With the pivot at the lower-left corner nothing is subtracted, so the view's centre lands at
  // half the size, (100, 50).
  const Vec2 p = UIUtils::WorldToCanvasPosition(rect, *camera, camera->viewportToWorldPoint({0.5f, 0.5f, 10.0f}));
  EXPECT_NEAR(p.x, 100.0f, 1e-3f);
  EXPECT_NEAR(p.y, 50.0f, 1e-3f);
}

TEST_F(UIUtilsTest, DisablingButtonsDimsThemEachTimeAndLeavesThemClickable) {
  engine::Canvas& c = canvas(RenderMode::ScreenSpaceOverlay);
  engine::SceneObject& buttonObject = makeObject("Button", &c.object());
  auto* image = buttonObject.addComponent<engine::Image>();
  auto* button = buttonObject.addComponent<engine::Button>();
  auto* label = makeObject("Label", &buttonObject).addComponent<engine::Text>();
  engine::SceneObject& hidden = makeObject("Hidden", &buttonObject);
  auto* hiddenImage = hidden.addComponent<engine::Image>();
  // Switched off before the calls below, so that the dimming has an inactive child to pass over.
  hidden.setActive(false);

  // The button is dimmed once through the list and once on its own, and the null entries must be
  // skipped.
  UIUtils::disableButtons({nullptr, button});
  UIUtils::disableButton(button);
  UIUtils::disableButton(nullptr);
  // Dimming multiplies: two rounds at 0.7 take the image from 1 to 0.49, and two at 0.4 take the
  // label to 0.16.
  EXPECT_NEAR(image->color.a, 0.49f, 1e-5f);
  EXPECT_NEAR(label->color.a, 0.16f, 1e-5f);
  EXPECT_FLOAT_EQ(hiddenImage->color.a, 1.0f);
  EXPECT_TRUE(button->interactable);

  stepSeconds(0.6f);
  // The scale does not compound as the alpha does: after two calls it settles at 0.95, not at 0.95
  // * 0.95 = 0.9025.
  EXPECT_VEC3_WITHIN(buttonObject.transform().localScale(), Vec3(0.95f), 1e-4f);
}

TEST_F(UIUtilsTest, SettingButtonTextRebindsEveryLiveBinderBelowIt) {
  engine::SceneObject& buttonObject = makeObject("Button");
  auto* button = buttonObject.addComponent<engine::Button>();
  auto* near = makeObject("Label", &buttonObject).addComponent<engine::LocalizedStringBinder>();
  engine::SceneObject& off = makeObject("Off", &buttonObject);
  auto* inactive = off.addComponent<engine::LocalizedStringBinder>();
  // Deactivating the parent object is enough to keep its binder out of the update, so its
  // reference must still be empty at the end.
  off.setActive(false);
  UIUtils::setButtonText(*button, {"UI", 12});
  // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
  // separator between macro arguments.
  EXPECT_EQ(near->stringReference, (engine::LocalizedString{"UI", 12}));
  EXPECT_TRUE(inactive->stringReference.isEmpty());
}

}  // namespace
}  // namespace vandoly
