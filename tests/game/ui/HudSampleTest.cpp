// Plays content/scenes/HudSample with the gameplay screen up, as the level
// loop opens it, through the real input path: the HUD's circle follows the
// dragged hand, the step bar fills and the level's message goes away once
// the hand is halfway to the star.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/IKLevel.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/ProgressManager.h"
#include "game/ui/UIUtils.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class HudSampleTest : public engine::testing::WorldTest {
 protected:
  HudSampleTest() {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
  }
  ~HudSampleTest() override { engine::Preferences::close(); }

  // What the level loop does once the player leaves the start screen.
  void startLevel() {
    // Needs the scene loaded first, as the level is looked up among live objects. The HUD is made
    // before the level starts, so it is there to answer whatever the start sets off.
    level = engine::findObjectOfType<IKLevel>();
    ASSERT_NE(level, nullptr);
    hud = engine::instantiate(*engine::Resources::load<engine::SceneObject>("UI/GameplayUI"))
              ->getComponent<BlendShapeGameplayUI>();
    level->startLevel();
  }
  GuidePointSprite* circle() const {
    // The "(Clone)" suffix picks the copy the HUD made and passes over the template it was made
    // from. The result is null while no copy exists, which the test checks before using it.
    return TransformUtils::find<GuidePointSprite>(&hud->transform(), "ThinCircle(Clone)", 2);
  }
  MessageFeedbackText* message() const {
    return TransformUtils::find<MessageFeedbackText>(&hud->transform(), "MessageText(Clone)", 2);
  }
  // Projects a world position through the main camera into the HUD's canvas, giving the same units
  // as a circle's anchored position, so the two can be compared directly.
  engine::Vec2 canvasPositionOf(const engine::Transform& t) const {
    return UIUtils::WorldToCanvasPosition(engine::RectTransform::of(hud->object()), *engine::Camera::main(),
                                          t.position());
  }

  IKLevel* level = nullptr;
  BlendShapeGameplayUI* hud = nullptr;
};

TEST_F(HudSampleTest, TheCircleFollowsTheDraggedHandAndTheMessageGivesWayHalfwayToTheStar) {
  ASSERT_TRUE(engine::SceneLoader::loadScene("HudSample"));
  stepFrames(1);
  startLevel();
  stepFrames(5);  // the hand settles in and its circle shows
  GuidePoint& hand = *level->guidePoints.at(0);
  ASSERT_NE(circle(), nullptr);
  EXPECT_EQ(circle()->guidePoint.get(), &hand);
  EXPECT_TRUE(circle()->image->enabled());
  // Kept by value, since the circle moves during the drag and the old position is needed for
  // comparison.
  const engine::Vec2 before = circle()->rectTransform->anchoredPosition();
  ASSERT_NE(message(), nullptr);
  EXPECT_EQ(message()->text->text, "DRAG THE HAND TO THE STAR");
  EXPECT_TRUE(message()->text->enabled());
  engine::RectTransform& fill = *hud->progressManager->progressBarFill;
  // The fill's right edge is measured from the right end of an 800-unit bar: -800 leaves nothing
  // filled and 0 fills it all.
  EXPECT_FLOAT_EQ(fill.offsetMax().x, -800.0f) << "an empty bar";

  // The drag is played through the input system, so picking up the hand is tested along with
  // moving it. Nothing moves until the frames below are stepped.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/HudSample.txt"));
  stepFrames(10);
  EXPECT_VEC3_WITHIN(hand.controlPoint->position(), engine::Vec3(0, 0, 0), 0.02f);
  const engine::Vec2 after = circle()->rectTransform->anchoredPosition();
  EXPECT_GT(after.x, before.x);
  EXPECT_GT(after.y, before.y);
  // Half a canvas unit of slack: the circle has to sit on the hand's present position, not trail
  // it by a frame of dragging.
  EXPECT_NEAR(after.x, canvasPositionOf(*hand.controlPoint).x, 0.5f);
  EXPECT_NEAR(after.y, canvasPositionOf(*hand.controlPoint).y, 0.5f);
  // With half of the way left the offset is 0.5 * -800 = -400. The slack of 10 units is 1.25
  // percent of the bar, which allows for the hand stopping slightly off the exact middle.
  EXPECT_NEAR(fill.offsetMax().x, -400.0f, 10.0f) << "half the way, half the bar";
  // The text is only disabled and its object stays, so message() still finds it here.
  EXPECT_FALSE(message()->text->enabled());
}

}  // namespace
}  // namespace vandoly
