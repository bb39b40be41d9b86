// The guide-point circle: colour and size by progress while the finger drags,
// autocompletion strictly below the threshold once the finger lifts.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/FeatureFlags.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointGradientCustomizer.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtils.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Lets a test dictate the progress. The default of 1 lies at the far end of the gradient, well
// away from the low values that complete the point on a lift.
class FixedProgress : public GuidePointProgressProviderBehavior {
 public:
  float getProgress() override { return progress; }
  float progress = 1.0f;
};

// Opens a level with one guide point and hangs a circle for it on a separate canvas. The level is
// opened before the circle is made, because the circle follows point->controlPoint, which the
// fixture does not set itself.
class GuidePointSpriteTest : public testing::PosingFixture {
 protected:
  GuidePointSpriteTest() {
    makeLevel();
    engine::SceneObject& planeObject = child("Plane");
    planeObject.addComponent<TouchPlane>();
    engine::SceneObject& pointObject = child("Point", &planeObject);
    pointObject.transform().setPosition({1, 1, 0});
    point = pointObject.addComponent<GuidePoint>();
    progress = pointObject.addComponent<FixedProgress>();
    open();

    engine::SceneObject& canvasObject = makeObject("HUD");
    canvasObject.addComponent<engine::Canvas>();
    engine::SceneObject* circleObject = engine::SceneObject::create("Circle", &canvasObject.transform());
    // The circle stays inactive until its point, followed transform and gradient are set, so its
    // activation never sees half-filled fields.
    circleObject->setActive(false);
    image = circleObject->addComponent<engine::Image>();
    sprite = circleObject->addComponent<GuidePointSprite>();
    sprite->guidePoint = point;
    sprite->followedTransform = point->controlPoint;
    // With red at 0 and green at 1, the colour channels reveal where the gradient was sampled:
    // green equals the sampled position and red equals one minus it.
    sprite->progressGradient.setKeys({{engine::Color::red, 0.0f}, {engine::Color::green, 1.0f}},
                                     {{1.0f, 0.0f}, {1.0f, 1.0f}});
    circleObject->setActive(true);
  }
  // Closes the store that the test without circle hints opens. Doing it here also covers a test
  // that ends early on a failed assertion, so the store does not leak into the next one.
  ~GuidePointSpriteTest() override { engine::Preferences::close(); }

  GuidePoint* point = nullptr;
  FixedProgress* progress = nullptr;
  engine::Image* image = nullptr;
  GuidePointSprite* sprite = nullptr;
};

TEST_F(GuidePointSpriteTest, HiddenUntilThePointIsInitialisedThenFollowsItOnTheCanvas) {
  EXPECT_FALSE(image->enabled());
  stepFrames(1);
  EXPECT_FALSE(image->enabled());
  stepFrames(3);
  ASSERT_TRUE(point->initialized);
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(sprite->fadedIn);
  const engine::Vec2 at = engine::RectTransform::of(*sprite).anchoredPosition();
  // Viewport coordinates run from 0 to 1, while the anchored position is measured from the middle
  // of the canvas, hence the 0.5 taken off. On a canvas 800 wide, a viewport x of 0.75 gives 0.25
  // * 800 = 200.
  const engine::Vec3 viewport = camera->worldToViewportPoint(point->controlPoint->position());
  const engine::Vec2 size = sprite->canvasRectTransform->rect().size();
  EXPECT_NEAR(at.x, (viewport.x - 0.5f) * size.x, 0.5f);
  EXPECT_NEAR(at.y, (viewport.y - 0.5f) * size.y, 0.5f);
}

struct ProgressCase {
  float progress;
  bool completesOnLift;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside
// ProgressCase. Failures then show the progress value instead of the raw bytes of the struct.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << "progress " << c.progress; }

class GuidePointSpriteProgressTest : public GuidePointSpriteTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GuidePointSpriteProgressTest, ColoursAndScalesWhileHeldAndCompletesStrictlyBelowTheThresholdOnLift) {
  const ProgressCase c = GetParam();
  progress->progress = c.progress;
  stepFrames(4);
  // The finger lands at the world origin, away from the point at (1, 1, 0), since a touch need not
  // hit the point to drag it.
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  // The gradient is sampled at an eased position that runs ahead of the progress: 0.1 gives 0.1 *
  // 1.9 = 0.19, and 0.2 gives 0.2 * 1.8 = 0.36.
  const float t = c.progress * (2.0f - c.progress);
  EXPECT_NEAR(image->color.g, t, 1e-4f);
  EXPECT_NEAR(image->color.r, 1.0f - t, 1e-4f);
  // The circle grows linearly to full size at a quarter: 0.1 gives 0.65 + 0.14 = 0.79. At 0.25 the
  // slope reaches 0.65 + 0.35 = 1, so the two branches meet without a jump.
  const float scale = c.progress < 0.25f ? 0.65f + c.progress * 1.4f : 1.0f;
  EXPECT_NEAR(sprite->transform().localScale().x, scale, 1e-5f);
  EXPECT_FALSE(point->autocompleted);  // the finger is still down

  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_EQ(point->autocompleted, c.completesOnLift);
  EXPECT_EQ(sprite->autocompleted, c.completesOnLift);
  // Completing switches the sprite component off, yet the image must still fade to nothing, so the
  // fade cannot depend on further updates of the sprite.
  EXPECT_EQ(sprite->enabled(), !c.completesOnLift);
  stepSeconds(0.6f);
  if (c.completesOnLift) EXPECT_NEAR(image->color.a, 0.0f, 1e-4f);
  else EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
}

// The cases close in on the threshold from both sides: 0.17 still completes and 0.18 no longer
// does. Moving the threshold out of that gap makes one of them fail.
INSTANTIATE_TEST_SUITE_P(Progress, GuidePointSpriteProgressTest,
                         ::testing::Values(ProgressCase{0.0f, true}, ProgressCase{0.1f, true},
                                           ProgressCase{0.17f, true}, ProgressCase{0.18f, false},
                                           ProgressCase{0.2f, false}));

TEST_F(GuidePointSpriteTest, WithoutCircleHintsItOnlyFollows) {
  engine::Preferences::use(engine::PreferenceStore::inMemory());
  makeObject("Flags").addComponent<FeatureFlags>()->useGreenCircleHints = false;
  // Progress 0 completes on a lift in the parameterised test, so the missing completion and the
  // unchanged colour and size here come from the flag alone.
  progress->progress = 0.0f;
  stepFrames(4);
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_FALSE(point->autocompleted);
  EXPECT_FLOAT_EQ(image->color.g, 1.0f);  // white: never coloured
  EXPECT_FLOAT_EQ(image->color.b, 1.0f);
  EXPECT_FLOAT_EQ(sprite->transform().localScale().x, 1.0f);
}

TEST_F(GuidePointSpriteTest, AGradientCustomizerOnThePointReplacesTheCirclesGradient) {
  auto* customizer = point->object().addComponent<GuidePointGradientCustomizer>();
  // Blue at both ends makes every sample blue, whereas the fixture's gradient would give a mix of
  // red and green at 0.5.
  customizer->gradient.setKeys({{engine::Color::blue, 0.0f}, {engine::Color::blue, 1.0f}}, {{1.0f, 0.0f}});
  stepFrames(1);
  EXPECT_EQ(sprite->gradient.evaluate(0.5f), engine::Color::blue);
}

TEST_F(GuidePointSpriteTest, TheOutlineShowsOnlyForAPointThatAsksForIt) {
  for (const bool asked : {false, true}) {
    engine::SceneObject& copy = *engine::instantiate(sprite->object());
    // The copy is switched off while it gets its outline and point, so that both are in place when
    // it is activated again. The outline starts disabled, so in the second pass only the sprite
    // can have turned it on.
    copy.setActive(false);
    auto* outline = copy.addComponent<engine::Outline>();
    outline->setEnabled(false);
    point->showOutline = asked;
    copy.getComponent<GuidePointSprite>()->guidePoint = point;
    copy.setActive(true);
    stepFrames(1);
    EXPECT_EQ(outline->enabled(), asked);
  }
}

// A screen whose fade-in is set by the test.
class HeldFadeScreen : public UIManager {
 public:
  // The empty override keeps the base's onStart from running, so isFading stays as the test set
  // it.
  void onStart() override {}
};

TEST_F(GuidePointSpriteTest, OnAScreenThatFadesInTheCircleLeavesItsFadeToTheScreen) {
  for (const bool screenFading : {true, false}) {
    auto* screen = sprite->transform().parent()->object().addComponent<HeldFadeScreen>();
    screen->isFading = screenFading;
    // Clearing fadedIn sends the circle through its fade-in again. The alpha of 0.8 is a marker:
    // it survives untouched if the screen does the fading, and has dropped if the circle has begun
    // a fade of its own.
    sprite->fadedIn = false;
    image->color.a = 0.8f;
    stepFrames(4);
    ASSERT_TRUE(sprite->fadedIn);
    if (screenFading) EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    else EXPECT_LT(image->color.a, 0.8f) << "the circle fades in by itself";
    // The screen has to be gone before the next pass adds another to the same canvas, otherwise
    // the sprite could find the old one with its isFading still true.
    engine::destroyImmediate(screen);
  }
}

TEST_F(GuidePointSpriteTest, TheHintGoesFromTheCircleToAnIkPointsTargetOnTheCanvas) {
  EXPECT_EQ(sprite->getHintToPosition(), engine::Vec3(0.0f)) << "a plain point has no target";
  auto* ikPoint = child("IK Hand").addComponent<IKGuidePoint>();
  auto measure = std::make_shared<IKProgressProvider::OrientationProgress>();
  auto* goal = child("Goal").addComponent<IKBoneOrientation>();
  goal->transform().setPosition({2, 1, 0});
  measure->orientation = goal;
  measure->measureUsingTransform = &child("Measured").transform();
  // The measure is a plain shared object and not a component, so no scene object starts it and the
  // test has to.
  measure->start();
  ikPoint->orientationProgresses.push_back(measure);
  sprite->guidePoint = ikPoint;
  const engine::Vec2 expected = UIUtils::WorldToCanvasPosition(*sprite->canvasRectTransform, *camera, {2, 1, 0});
  EXPECT_VEC3_NEAR(sprite->getHintToPosition(), engine::Vec3(expected.x, expected.y, 0.0f));
}

}  // namespace
}  // namespace vandoly
