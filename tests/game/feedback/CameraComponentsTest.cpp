// Small camera components: the jump of a far camera onto its framing, the
// constant yaw and the background colour setter.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "game/feedback/OrientCameraImmediatelyWhenFar.h"
#include "game/feedback/RotateYawConstantly.h"
#include "game/feedback/SetCameraColor.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Each test puts one component on an object in the scene, steps the frames and reads the camera or
// its rig. The rig moves the same camera, so two of the tests pause it to see the component's
// effect alone.
class CameraComponents : public testing::CameraRigTest {};

// The rig is paused so that only the component moves the camera.
TEST_F(CameraComponents, AFarCameraJumpsOntoItsFramingAtTheEndOfTheFirstFrame) {
  engine::SceneObject& figure = target("Figure", {0, 0, 0});
  rig->AddTargets({&figure});
  rig->paused = true;
  // The framing is read once, before the camera is moved, and serves as the fixed point for both
  // distances.
  const engine::Vec3 framing = rig->TargetPositionAndRotation().Position;
  struct Case {
    float distance;
    bool jumps;
  };
  // The two distances stand on either side of the limit: at 39 the camera stays and at 41 it
  // jumps. The offset is straight up, so it equals the distance from the framing.
  for (const Case c : {Case{39.0f, false}, Case{41.0f, true}}) {
    const engine::Vec3 away = framing + engine::Vec3(0, c.distance, 0);
    cameraObject->transform().setPosition(away);
    engine::SceneObject& holder = makeObject("Level");
    holder.addComponent<OrientCameraImmediatelyWhenFar>();
    stepFrames(1);
    EXPECT_VEC3_WITHIN(cameraPosition(), c.jumps ? framing : away, 1e-3f) << c.distance;
    cameraObject->transform().setPosition(away);
    stepFrames(1);
    EXPECT_VEC3_WITHIN(cameraPosition(), away, 1e-3f) << "it looks once";
  }
}

// At a height of 100 the camera is far off, but without targets there is no framing to jump to.
TEST_F(CameraComponents, AFarCameraWithoutTargetsStays) {
  cameraObject->transform().setPosition({0, 100, 0});
  makeObject("Level").addComponent<OrientCameraImmediatelyWhenFar>();
  stepFrames(1);
  EXPECT_VEC3_WITHIN(cameraPosition(), engine::Vec3(0, 100, 0), 1e-3f);
}

TEST_F(CameraComponents, TheYawGrowsBySpeedTimesFrameTimeWithoutLimit) {
  rig->Yaw = 350.0f;
  rig->paused = true;
  makeObject("Spin").addComponent<RotateYawConstantly>()->speed = 90.0f;
  stepSeconds(1.0f);
  // From 350, one second at 90 degrees per second gives 440. The tolerance allows one frame more
  // or less, as stepping goes by whole frames.
  EXPECT_NEAR(rig->Yaw, 440.0f, 90.0f * engine::Time::deltaTime() + 1e-3f);
  EXPECT_GT(rig->Yaw, 360.0f);
}

TEST_F(CameraComponents, TheColourSetterTweensTheBackgroundEachTimeItIsActivated) {
  camera->backgroundColor = engine::Color::black;
  engine::SceneObject& o = makeObject("Dusk");
  // The object is inactive while the colour and duration are set, because activation starts the
  // tween with the values it finds.
  o.setActive(false);
  auto* setter = o.addComponent<SetCameraColor>();
  setter->color = engine::Color::blue;
  setter->duration = 1.0f;
  o.setActive(true);
  stepSeconds(0.5f);
  EXPECT_GT(camera->backgroundColor.b, 0.0f);
  EXPECT_LT(camera->backgroundColor.b, 1.0f);
  stepSeconds(0.6f);
  EXPECT_EQ(camera->backgroundColor, engine::Color::blue);

  // Going back to black makes the second tween visible; without it the colour would already be
  // blue.
  camera->backgroundColor = engine::Color::black;
  o.setActive(false);
  o.setActive(true);
  stepSeconds(1.1f);
  EXPECT_EQ(camera->backgroundColor, engine::Color::blue);
}

}  // namespace
}  // namespace vandoly
