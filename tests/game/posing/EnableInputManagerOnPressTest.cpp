// The element that holds a step level's touch input back until a finger
// lands on it.
#include <gtest/gtest.h>

#include "engine/core/SceneQuery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/posing/EnableInputManagerOnPress.h"
#include "game/timeline/PlayerCharacter.h"  // completes the player reference of the step level
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/posing/PosingFixture.h"

namespace vandoly {
namespace {

class EnableInputManagerOnPressTest : public testing::PosingFixture {
 protected:
  // A full-screen element on an overlay canvas.
  engine::SceneObject& makeElement() {
    engine::SceneObject& canvas = makeObject("HUD");
    canvas.addComponent<engine::Canvas>();
    engine::SceneObject& element = makeObject("Hold", &canvas);
    element.addComponent<engine::Image>();
    engine::RectTransform& rect = engine::RectTransform::of(element);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    element.addComponent<EnableInputManagerOnPress>();
    return element;
  }
};

TEST_F(EnableInputManagerOnPressTest, TheStepLevelHearsNoTouchUntilTheElementIsPressed) {
  GameManager* manager = makeObject("GameManager").addComponent<GameManager>();
  manager->loadLevelOnStart = false;  // the test's own level stays
  StepRunnerLevel& level = makeLevel<StepRunnerLevel>();
  open();
  manager->level = &level;
  makeElement();
  stepFrames(1);
  EXPECT_FALSE(input->enabled());

  fingers().touchDown(0, {540, 960});
  stepFrames(1);
  EXPECT_TRUE(input->enabled());
  EXPECT_TRUE(input->touchDown);  // the pressing touch itself goes through
  stepFrames(1);
  EXPECT_EQ(engine::findObjectOfType<EnableInputManagerOnPress>(), nullptr);
}

TEST_F(EnableInputManagerOnPressTest, OutsideAStepLevelTheElementStepsAside) {
  GameManager* manager = makeObject("GameManager").addComponent<GameManager>();
  manager->loadLevelOnStart = false;  // the test's own level stays
  manager->level = &makeLevel<Level>();
  open();
  engine::SceneObject& element = makeElement();
  stepFrames(1);
  EXPECT_FALSE(element.activeSelf());
  EXPECT_TRUE(input->enabled());
}

}  // namespace
}  // namespace vandoly
