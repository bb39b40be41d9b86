// Plays content/scenes/TouchDrag through the real input path: a touch that
// lands between two guide points of one plane drags the nearer one only.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKLevel.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class TouchDragSampleTest : public engine::testing::WorldTest {
 protected:
  TouchDragSampleTest() { engine::Screen::reset(); }

  // Looks the point up by its path below the level, so `level` must be set and the name must exist
  // in the scene.
  GuidePoint& point(const char* name) {
    engine::Transform* found = level->transform().find(std::string("Drag Plane/") + name);
    EXPECT_NE(found, nullptr) << name;
    return *found->object().getComponent<GuidePoint>();
  }

  IKLevel* level = nullptr;
};

TEST_F(TouchDragSampleTest, TheDragMovesTheNearerHandAndLeavesTheOther) {
  ASSERT_TRUE(engine::SceneLoader::loadScene("TouchDrag"));
  stepFrames(1);
  level = engine::findObjectOfType<IKLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->guidePoints.size(), 2u);

  // The script starts after the level has run its first frame and holds its guide points; eight
  // frames are enough to play the touch through to its lift.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/TouchDrag.txt"));
  stepFrames(8);
  // The dragged hand gets a looser tolerance because its place comes from a finger projected onto
  // the plane; the other must not move and is held to the tight one.
  EXPECT_VEC3_WITHIN(point("Left Hand").controlPoint->position(), engine::Vec3(0, 1, 0), 0.02f);
  EXPECT_VEC3_NEAR(point("Right Hand").controlPoint->position(), engine::Vec3(2, 0, 0));
  EXPECT_FALSE(point("Left Hand").isTouchDown);
}

}  // namespace
}  // namespace vandoly
