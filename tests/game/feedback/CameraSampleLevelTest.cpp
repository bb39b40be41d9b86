// The camera sample level from its content file, played headless from an
// input script: the finger drags the blend slider, whose value places the
// control point along the camera blend line, so the rig's pitch follows the
// three shots (60 at the right end, 45 at three quarters, 20 at one
// quarter); then a tap on the button turns the yaw to 90 over a second,
// shakes the camera for half a second and frames the figure's feet and
// hands, where the camera settles once the shake is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"
#include "game/feedback/ShakeCamera.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

class CameraSampleLevel : public testing::CameraRigTest {
 protected:
  CameraSampleLevel() : previousRoot_(engine::ContentFiles::root()) {
    engine::Screen::reset();
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    auto* levelTemplate =
        dynamic_cast<engine::SceneObject*>(world.system<engine::ContentLibrary>().load("Levels/CameraSampleLevel"));
    level = engine::instantiate(*levelTemplate);
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/CameraSample.txt"));
  }
  ~CameraSampleLevel() override { engine::ContentFiles::setRoot(previousRoot_); }

  void playUntilFrame(int frame) {
    for (; played < frame; ++played) stepFrames(1);
  }
  std::vector<std::string> targetNames() const {
    std::vector<std::string> names;
    for (const auto& t : rig->GetTargets()) names.push_back(t->name());
    return names;
  }

  engine::SceneObject* level = nullptr;
  int played = 0;

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(CameraSampleLevel, TheSliderTiltsTheCameraThenTheButtonTurnsShakesAndFramesTheLimbs) {
  playUntilFrame(5);
  EXPECT_EQ(targetNames(), std::vector<std::string>{"StickFigure"});
  EXPECT_FLOAT_EQ(rig->Pitch, 30.0f) << "the start shot, applied at once";

  struct Tilt {
    int frame;
    float pitch;
  };
  for (const Tilt t : {Tilt{30, 60.0f}, Tilt{60, 45.0f}, Tilt{95, 20.0f}}) {
    playUntilFrame(t.frame);
    EXPECT_FLOAT_EQ(rig->Pitch, t.pitch) << t.frame;
    EXPECT_FLOAT_EQ(rig->Yaw, 0.0f) << t.frame;
    EXPECT_FLOAT_EQ(rig->FieldOfView, 0.0f) << "the blend's working shot keeps the default";
    EXPECT_EQ(targetNames(), std::vector<std::string>{"StickFigure"}) << "the blend keeps the targets";
  }

  // The tap lands in frame 102; the turn runs linearly over the next second.
  playUntilFrame(103);
  EXPECT_EQ(targetNames(), (std::vector<std::string>{"LeftFoot", "RightFoot", "LeftHand", "RightHand"}));
  auto* shake = level->transform().find("TurnAndFrameLimbs")->object().getComponent<ShakeCamera>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->enabled());
  playUntilFrame(133);
  EXPECT_NEAR(rig->Yaw, 45.0f, 2.0f);
  playUntilFrame(140);
  // Half a second of trauma is spent and no offset is left on the camera.
  EXPECT_FLOAT_EQ(shake->_trauma, 0.0f);
  EXPECT_VEC3_NEAR(shake->_lastPosition, engine::Vec3(0.0f));
  EXPECT_VEC3_NEAR(shake->_lastRotation, engine::Vec3(0.0f));
  playUntilFrame(170);
  EXPECT_FLOAT_EQ(rig->Yaw, 90.0f);
  EXPECT_FLOAT_EQ(rig->Pitch, 20.0f);

  playUntilFrame(400);
  const PositionAndRotation framing = rig->TargetPositionAndRotation();
  EXPECT_VEC3_WITHIN(cameraPosition(), framing.Position, 1e-2f);
  EXPECT_VEC3_WITHIN(cameraObject->transform().forward(), engine::math::rotate(framing.Rotation, engine::kForward),
                     1e-3f);
  EXPECT_FALSE(log.contains("Error updating CameraMultiTarget"));
}

}  // namespace
}  // namespace vandoly
