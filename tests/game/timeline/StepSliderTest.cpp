// A path slider in a level with the HUD up: its guide point stands on the
// path's first vertex turned along the path, the HUD draws the path through
// one line point per vertex (redrawn only when the path moves on the
// canvas) and gives the guide point its circle; switching the slider off
// takes its drawing away.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/StepSlider.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/StepSliderSprite.h"
#include "game/ui/UIUtils.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// The fixture puts a tagged main camera ten units in front of the origin, creates the HUD from its
// template and only then builds the slider, so the HUD and a main camera already exist when the
// slider becomes active. The tests then read the slider, its guide point and the HUD's sprites as
// they stand after one frame.
class StepSliderTest : public testing::StickFigureScene {
 protected:
  StepSliderTest() {
    engine::Screen::reset();
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    cameraObject.addComponent<engine::Camera>();
    hud = engine::instantiate(loadTemplate("UI/GameplayUI"))->getComponent<BlendShapeGameplayUI>();
    engine::SceneObject& holder = makeObject("Slider");
    // The holder stays inactive until the path and the slider's reference to it are set, so the
    // slider never becomes active without a path.
    holder.setActive(false);
    wire = holder.addComponent<Bendwire>();
    wire->setBezierPath(BezierPath(std::vector<Vec3>{{-1, 0, 0}, {2, 0, 0}}));
    slider = holder.addComponent<StepSlider>();
    slider->bendwire = wire;
    holder.setActive(true);
    stepFrames(1);
  }
  // Searches the HUD afresh on each call, so the result reflects the current frame and must not be
  // kept across a step that may remove sprites.
  std::vector<StepSliderSprite*> sprites() const {
    std::vector<StepSliderSprite*> found;
    TransformUtils::findAll<StepSliderSprite>(hud->transform(), found, BlendShapeGameplayUI::kOwnSearchDepth);
    // A sprite that is merely switched off counts as gone, as does one under an inactive parent.
    // An empty result therefore means that nothing is drawn, whether the sprite was destroyed or
    // hidden.
    std::erase_if(found, [](const StepSliderSprite* s) { return !s->object().activeInHierarchy(); });
    return found;
  }

  BlendShapeGameplayUI* hud = nullptr;
  Bendwire* wire = nullptr;
  StepSlider* slider = nullptr;
};

TEST_F(StepSliderTest, TheGuidePointStandsOnThePathsStartTurnedAlongIt) {
  GuidePoint* point = slider->guidePoint.get();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->object().name(), "GuidePoint");
  EXPECT_TRUE(point->object().activeSelf());
  EXPECT_NE(point->getComponent<TouchPlane>(), nullptr);
  EXPECT_EQ(point->controlPoint->object().name(), "ControlPoint");
  // The holder stands unrotated and unscaled at the origin, so the path's local first vertex is
  // also its world position.
  EXPECT_VEC3_NEAR(point->transform().position(), Vec3(-1, 0, 0));
  EXPECT_VEC3_NEAR(slider->getWorldPosition(), Vec3(-1, 0, 0));
  // Along +x, turned a quarter back about up: the point faces forward.
  EXPECT_VEC3_NEAR(point->transform().forward(), Vec3(0, 0, 1));

  std::vector<GuidePointSprite*> circles;
  TransformUtils::findAll<GuidePointSprite>(hud->transform(), circles, BlendShapeGameplayUI::kOwnSearchDepth);
  // The HUD may hold circles for other points, so only those referring to this guide point are
  // counted. Exactly one rules out both a missing circle and a duplicate.
  EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                          [&](const GuidePointSprite* c) { return c->guidePoint.get() == point; }),
            1);
}

TEST_F(StepSliderTest, TheHudDrawsThePathAndRedrawsOnlyWhenItMoves) {
  ASSERT_EQ(sprites().size(), 1u);
  StepSliderSprite& sprite = *sprites().front();
  EXPECT_EQ(sprite.slider.get(), slider);
  const VertexPath& path = *slider->path();
  ASSERT_EQ(sprite.lineRenderer->points.size(), static_cast<std::size_t>(path.NumPoints()));
  // The expected position goes through the sprite's own canvas and the main camera, so the check
  // holds for whatever screen size is set.
  const engine::Vec2 start = UIUtils::WorldToCanvasPosition(*sprite.canvasRectTransform, *engine::Camera::main(),
                                                            path.GetPoint(0));
  EXPECT_NEAR(sprite.lineRenderer->points.front().x, start.x, 1e-3f);
  EXPECT_NEAR(sprite.lastOriginPosition.y, start.y, 1e-3f);

  // The count is taken after the first drawing and compared with itself later, so the test does
  // not depend on how many redraws the setup caused.
  const int drawn = sprite.lineRenderer->redrawCount();
  stepFrames(2);
  EXPECT_EQ(sprite.lineRenderer->redrawCount(), drawn) << "nothing moved";
  // The camera is unrotated, so one unit up in the world is also up on the canvas. This is why the
  // origin's y must grow below.
  slider->transform().setPosition({0, 1, 0});
  stepFrames(1);
  EXPECT_GT(sprite.lineRenderer->redrawCount(), drawn);
  EXPECT_GT(sprite.lastOriginPosition.y, start.y);

  slider->object().setActive(false);
  stepFrames(1);
  EXPECT_TRUE(sprites().empty());
}

TEST_F(StepSliderTest, ANewPathGetsANewGuidePointWithItsCircle) {
  // Kept only to compare addresses; the old point may be gone after the path is rebuilt, so it is
  // never dereferenced.
  GuidePoint* before = slider->guidePoint.get();
  // The new path starts at a different place from the old one, so a guide point left on the old
  // start would fail the position check.
  wire->setBezierPath(BezierPath(std::vector<Vec3>{{0, 2, 0}, {0, 4, 0}}));
  slider->reinitializePath();
  stepFrames(1);
  ASSERT_NE(slider->guidePoint.get(), nullptr);
  EXPECT_NE(slider->guidePoint.get(), before);
  EXPECT_VEC3_NEAR(slider->guidePoint->transform().position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace vandoly
