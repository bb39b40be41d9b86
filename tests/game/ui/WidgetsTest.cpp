/*
 * Runs the small UI widgets in a stepped world and checks what they leave on screen: scales,
 * widths, colours, positions and recorded haptic pulses. The fixture supplies a canvas and a
 * helper for elements with known rectangles. Each test builds its widget by hand, sets its fields,
 * then steps frames or simulates touches before reading the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"
#include "engine/services/HapticsRecorder.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "game/flow/FeatureFlags.h"
#include "game/ui/DraggableImage.h"
#include "game/ui/ExpandableTabButton.h"
#include "game/ui/GradientBackground.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/ProgressionPanel.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WiggleButton.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class WidgetsTest : public engine::testing::WorldTest {
 protected:
  // The screen's state is static and outlives a test, so it is reset both before the canvas is
  // made and after the test ends.
  WidgetsTest() {
    engine::Screen::reset();
    canvas = makeObject("Canvas").addComponent<engine::Canvas>();
  }
  ~WidgetsTest() override { engine::Screen::reset(); }

  // An element whose lower-left corner sits at `corner` of the canvas.
  engine::RectTransform& element(const std::string& name, engine::Vec2 corner, engine::Vec2 size,
                                 engine::SceneObject* parent = nullptr) {
    engine::RectTransform& r = engine::RectTransform::of(makeObject(name, parent ? parent : &canvas->object()));
    // With both anchors on one point, the size delta is the element's size. With the pivot at the
    // lower left as well, the anchored position is that corner's place on the canvas.
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(corner);
    return r;
  }

  engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, TwoWiggleButtonsDriftOutOfStepAndADisabledButtonStopsWiggling) {
  // A fixed seed makes the buttons' random timing the same on every run.
  engine::Random::shared().seed(7);
  auto* a = makeObject("A").addComponent<WiggleButton>();
  auto* b = makeObject("B").addComponent<WiggleButton>();
  stepSeconds(0.1f);
  EXPECT_GT(a->transform().localScale().x, 1.0f);
  // The wiggle peaks at a scale of 1.15; the small extra allows for rounding.
  EXPECT_LE(a->transform().localScale().x, 1.15f + 1e-4f);
  float largestGap = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds, several cycles
    stepFrames(1);
    // Only the largest difference counts, because two wiggles that are out of step still cross at
    // equal scales now and then.
    largestGap = std::max(largestGap, std::abs(a->transform().localScale().x - b->transform().localScale().x));
  }
  EXPECT_GT(largestGap, 0.05f);

  // The Button joins the object only now, since disableButton takes one; disabling it must also
  // stop the WiggleButton beside it.
  auto* button = a->object().addComponent<engine::Button>();
  UIUtils::disableButton(button);
  EXPECT_FALSE(a->tween.isActive());
  EXPECT_FALSE(a->enabled());
}

TEST_F(WidgetsTest, ExpandingTwiceRestartsTheWidthTweenFromWhereItStands) {
  engine::RectTransform& rect = element("Tab", {0, 0}, {115, 80});
  auto* tab = rect.object().addComponent<ExpandableTabButton>();
  tab->setExpanded(true);
  stepSeconds(0.25f);
  // The tween runs from 115 to 300, so a width strictly between them shows that it is still under
  // way when the second call comes.
  const float halfway = rect.rect().width;
  EXPECT_GT(halfway, 115.0f);
  EXPECT_LT(halfway, 300.0f);
  tab->setExpanded(true);
  stepFrames(1);
  // A restart from the collapsed width of 115 would fall below the width just measured.
  EXPECT_GE(rect.rect().width, halfway);
  EXPECT_LT(rect.rect().width - halfway, 20.0f) << "no jump";
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect.rect().width, 300.0f);
  // Only the width is animated; the height must keep the 80 it was created with.
  EXPECT_FLOAT_EQ(rect.rect().height, 80.0f);
  tab->setExpanded(false);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect.rect().width, 115.0f);
}

TEST_F(WidgetsTest, ADraggedImageStaysOnItsRadiusInTheDragDirection) {
  // Anchored at the canvas centre, so its anchored position is its offset from there.
  engine::RectTransform& rect = engine::RectTransform::of(makeObject("Knob", &canvas->object()));
  rect.setSizeDelta({80, 80});
  rect.object().addComponent<engine::Image>();
  auto* drag = rect.object().addComponent<DraggableImage>();
  drag->limitToRadius = 100.0f;
  auto& input = world.system<engine::InputSystem>();
  world.system<engine::EventSystem>();
  stepFrames(1);

  // The middle of a 1080 by 1920 screen, where the knob sits, so the touch lands on it.
  const engine::Vec2 centre{540.0f, 960.0f};
  input.touchDown(0, centre);
  stepFrames(1);
  for (int step = 1; step <= 6; ++step) {  // 150 units up and to the right, in steps
    // Each step adds (15, 20), a length of 25, so the finger reaches the radius of 100 at step
    // four and ends at 150, well outside it.
    input.touchMove(0, centre + engine::Vec2(90.0f, 120.0f) * (static_cast<float>(step) / 6.0f));
    stepFrames(1);
  }
  EXPECT_TRUE(drag->touchDown);
  const engine::Vec2 at = rect.anchoredPosition();
  EXPECT_NEAR(engine::math::magnitude(at), 100.0f, 0.01f);
  // Scaling the whole offset (90, 120) to length 100 gives (60, 80), a ratio of 0.75. Limiting
  // each axis by itself would give (90, 100) and change the direction.
  EXPECT_NEAR(at.x / at.y, 0.75f, 0.01f);
  input.touchUp(0);
  stepFrames(1);
  EXPECT_FALSE(drag->touchDown);
}

TEST_F(WidgetsTest, AProgressBarShowsItsCompletionClamped) {
  engine::RectTransform& container = element("Bar", {0, 0}, {400, 40});
  engine::RectTransform& fill = engine::RectTransform::of(makeObject("Fill", &container.object()));
  // Anchors at opposite corners with a zero size delta make the fill span its container until the
  // bar sets its width.
  fill.setAnchorMin({0, 0});
  fill.setAnchorMax({1, 1});
  fill.setSizeDelta({0, 0});
  fill.setAnchoredPosition({0, 0});
  fill.object().addComponent<engine::Image>();
  engine::SceneObject& barObject = makeObject("ProgressBar");
  // Kept inactive until its fields are set, because activation already uses them to empty the
  // fill.
  barObject.setActive(false);
  auto* bar = barObject.addComponent<ProgressBar>();
  bar->progressBarContainer = &container;
  bar->progressBarFill = &fill;
  bar->applyColorGradient = true;
  bar->colorGradient.setKeys({{engine::Color::red, 0.0f}, {engine::Color::green, 1.0f}}, {{1.0f, 0.0f}});
  barObject.setActive(true);
  EXPECT_FLOAT_EQ(fill.rect().width, 0.0f) << "empty on activation";

  struct Case {
    float progress, width;
  };
  // A quarter of the container's 400 is 100. A progress of 1.5 counts as 1 and gives 400, and -1
  // counts as 0.
  for (const Case c : {Case{0.25f, 100.0f}, Case{1.5f, 400.0f}, Case{-1.0f, 0.0f}}) {
    bar->setProgress(c.progress);
    EXPECT_FLOAT_EQ(fill.rect().width, c.width) << c.progress;
  }
  // The last case left the bar empty, so it is filled again to reach the gradient's green end.
  bar->setProgress(1.0f);
  EXPECT_EQ(fill.object().getComponent<engine::Image>()->color, engine::Color::green);
}

TEST_F(WidgetsTest, CirclesTurnGreenInOrderAndAFullPanelStillVibrates) {
  // The in-memory store keeps the test away from saved preferences; it is closed again at the end.
  engine::Preferences::use(engine::PreferenceStore::inMemory());
  makeObject("FeatureFlags").addComponent<FeatureFlags>()->vibrationEnabled = true;

  engine::SceneObject& circleTemplate = makeObject("Circle");  // outside the panel
  auto* circle = circleTemplate.addComponent<ProgressionCircle>();
  for (const char* part : {"Orange", "Green"}) {
    engine::SceneObject& image = makeObject(part, &circleTemplate);
    (std::string(part) == "Orange" ? circle->orangeImage : circle->greenImage) =
        image.addComponent<engine::Image>();
  }
  // A circle counts as not yet green while this image is inactive, so the copies must start from
  // that state.
  circle->greenImage->object().setActive(false);

  engine::SceneObject& panelObject = makeObject("Panel");
  auto* panel = panelObject.addComponent<ProgressionPanel>();
  panel->progressionCircleTemplate = circle;
  panel->circleContainer = &makeObject("Circles", &panelObject);
  panel->vibrateOnGreenCircle = true;
  panel->addCircles(2);
  std::vector<ProgressionCircle*> circles;
  for (auto* c : panel->circleContainer->getComponentsInChildren<ProgressionCircle>()) circles.push_back(c);
  ASSERT_EQ(circles.size(), 2u);

  auto& haptics = engine::HapticsRecorder::of(world);
  // Three rounds for two circles: the first turns circle 0 green, the second circle 1, and the
  // third finds none left but must still add a pulse.
  for (int round = 1; round <= 3; ++round) {
    panel->makeNextCircleGreen();
    EXPECT_EQ(circles[0]->isGreen(), round >= 1);
    EXPECT_EQ(circles[1]->isGreen(), round >= 2);
    // The pulses are counted after a frame has passed, not straight after the call.
    stepFrames(1);
    EXPECT_EQ(haptics.pulses().size(), static_cast<size_t>(round)) << "round " << round;
  }
  // Long enough for the green image's scale animation to end at its full size.
  stepSeconds(2.1f);
  EXPECT_FLOAT_EQ(circles[1]->greenImage->transform().localScale().x, 1.0f) << "popped in";
  engine::Preferences::close();
}

TEST_F(WidgetsTest, AGradientBackgroundColoursItsQuadTopToBottom) {
  engine::RectTransform& rect = element("Background", {0, 0}, {100, 100});
  auto* image = rect.object().addComponent<engine::Image>();
  auto* gradient = rect.object().addComponent<GradientBackground>();
  gradient->topColor = engine::Color::blue;
  gradient->bottomColor = engine::Color::black;
  // The colours are set before the mesh is asked for, since the gradient is applied to the image's
  // vertices. The quad's corners lie at y 0 and y 100, so 50 separates bottom from top.
  const engine::UiMesh mesh = image->mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  for (const auto& v : mesh.vertices)
    EXPECT_EQ(v.color, v.position.y > 50.0f ? engine::Color::blue : engine::Color::black);
}

}  // namespace
}  // namespace vandoly
