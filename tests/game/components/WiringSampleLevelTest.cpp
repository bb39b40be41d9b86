// Plays the wiring sample level content/Levels/WiringSampleLevel headless
// through the real input path: a tap anywhere enables the ball's release,
// which drops the ball half a second later through three trigger plates;
// their contacts count up to 3 and that shows "Done". On the way a vicinity
// watcher swaps the gate's two markers while the ball passes its height,
// and the lamp is recoloured by an eased value through a gradient, then by
// a constant colour when the count completes. Without the tap nothing moves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "game/components/TriggerEventOnCount.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class WiringSampleLevelTest : public engine::testing::WorldTest {
 protected:
  WiringSampleLevelTest() {
    engine::Screen::reset();
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    auto* sample =
        dynamic_cast<engine::SceneObject*>(world.system<engine::ContentLibrary>().load("Levels/WiringSampleLevel"));
    level = engine::instantiate(*sample);
  }

  engine::SceneObject& find(const char* path) const {
    engine::Transform* found = level->transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->object();
  }
  void play() {
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/WiringSample.txt"));
  }
  engine::Color lampColor() const { return find("Lamp").getComponent<engine::Light>()->color; }
  int count() const { return find("Counter").getComponent<TriggerEventOnCount>()->currentCount; }

  engine::SceneObject* level = nullptr;
};

TEST_F(WiringSampleLevelTest, TheTapReleasesTheBallAndTheThirdPlateShowsDoneOnce) {
  play();
  engine::SceneObject& ball = find("Ball");
  engine::SceneObject& done = find("Done");
  engine::SceneObject& nearMarker = find("Gate/Near");
  engine::SceneObject& farMarker = find("Gate/Far");
  const float gateY = find("Gate").transform().position().y;
  int tappedAt = -1, releasedAt = -1, doneAt = -1, doneChanges = 0;
  int nearFrames = 0, farFramesAfterNear = 0;
  bool wasDone = false;
  for (int frame = 1; frame <= 240; ++frame) {
    stepFrames(1);
    if (tappedAt < 0 && find("Release").activeSelf()) tappedAt = frame;
    if (releasedAt < 0 && ball.activeSelf()) releasedAt = frame;
    if (done.activeSelf() != wasDone) {
      ++doneChanges;
      wasDone = done.activeSelf();
      if (wasDone) {
        doneAt = frame;
        EXPECT_EQ(count(), 3) << "only after the third plate";
      }
    }
    if (!wasDone) {
      EXPECT_LT(count(), 3);
    }
    // The markers follow the ball's height frame by frame.
    const bool close = std::fabs(ball.transform().position().y - gateY) < 1.0f;
    EXPECT_EQ(nearMarker.activeSelf(), close) << "frame " << frame;
    EXPECT_EQ(farMarker.activeSelf(), !close) << "frame " << frame;
    if (close)
      ++nearFrames;
    else if (nearFrames > 0)
      ++farFramesAfterNear;
  }
  ASSERT_GT(tappedAt, 0);
  EXPECT_EQ(tappedAt, 31);  // the touch goes down at the start of frame 31
  EXPECT_NEAR((releasedAt - tappedAt) / 60.0f, 0.5f, 1.5f / 60.0f);
  ASSERT_GT(doneAt, releasedAt);
  EXPECT_EQ(doneChanges, 1);
  EXPECT_EQ(count(), 3) << "each plate counted once";
  EXPECT_GT(nearFrames, 0);
  EXPECT_GT(farFramesAfterNear, 0) << "swapped back once the ball went by";
  EXPECT_LT(ball.transform().position().y, 0.0f);

  const engine::Color lamp = lampColor();
  EXPECT_NEAR(lamp.r, 0.2f, 1e-3f);  // the constant "#33FF66" of the count
  EXPECT_NEAR(lamp.g, 1.0f, 1e-3f);
  EXPECT_NEAR(lamp.b, 0.4f, 1e-3f);
  EXPECT_FALSE(log.contains("skipped"));
}

TEST_F(WiringSampleLevelTest, TheEasedValueCarriesTheLampThroughItsGradient) {
  play();
  stepFrames(31);  // the tap
  const engine::Color start = lampColor();
  stepSeconds(0.3f);
  const engine::Color middle = lampColor();
  stepSeconds(0.4f);
  const engine::Color end = lampColor();
  EXPECT_GT(middle.r, start.r);
  EXPECT_LT(middle.r, end.r);
  EXPECT_NEAR(end.r, 1.0f, 1e-4f);  // the gradient's end, before the count completes
  EXPECT_NEAR(end.g, 0.8f, 1e-4f);
  EXPECT_NEAR(end.b, 0.2f, 1e-4f);
}

TEST_F(WiringSampleLevelTest, WithoutTheTapNothingMoves) {
  const engine::Color before = lampColor();
  stepSeconds(4.0f);
  EXPECT_FALSE(find("Release").activeSelf());
  EXPECT_FALSE(find("Ball").activeSelf());
  EXPECT_FLOAT_EQ(find("Ball").transform().position().y, 6.0f);
  EXPECT_FALSE(find("Done").activeSelf());
  EXPECT_EQ(count(), 0);
  EXPECT_FALSE(find("Gate/Near").activeSelf());
  EXPECT_TRUE(find("Gate/Far").activeSelf());
  EXPECT_EQ(lampColor(), before);
}

}  // namespace
}  // namespace vandoly
