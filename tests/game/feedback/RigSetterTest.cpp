// The components that change one setting of the rig or the main camera while
// they are active, and who puts the old value back by default.
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/LayerMask.h"
#include "engine/tween/Ease.h"
#include "game/feedback/CameraFieldOfViewEffect.h"
#include "game/feedback/SetCameraAsParent.h"
#include "game/feedback/SetCameraCullingMask.h"
#include "game/feedback/SetCameraDampingSpeed.h"
#include "game/feedback/SetCameraFieldOfView.h"
#include "game/feedback/SetCameraPadding.h"
#include "game/feedback/SetCameraSmoothTime.h"
#include "game/feedback/SetCameraTargetUpdateType.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Switches setters of rig and camera values on and off and checks what is written, when, and what
// remains afterwards. A setter gets its fields while its object is inactive, writes on activation,
// after a delay or through a tween, and may put back the value it found when deactivated. All of
// them work on the same rig and camera, so a test that loops has to reset the values between
// rounds.
class RigSetters : public testing::CameraRigTest {
 protected:
  RigSetters() { rig->paused = true; }
  // The object is inactive when the component is added, which lets a test set values, delays and
  // flags before activation reads them.
  template <typename T>
  T& inactiveComponent(const char* name) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return *o.addComponent<T>();
  }
};

// Each setter with its flags at their defaults: activated it writes its
// value; deactivated it restores only where that is its default.
TEST_F(RigSetters, OnlyTheUpdateTypeAndCullingMaskSettersRestoreByDefault) {
  // Functions rather than plain values, because every setter has its own type and writes fields of
  // its own, partly on the rig and partly on the camera.
  struct Case {
    const char* name;
    std::function<void(engine::SceneObject&)> add;  // adds the setter with its value
    std::function<bool()> isSet;
    std::function<bool()> isOriginal;
    bool restoresByDefault;
  };
  const Case cases[] = {
      {"update type",
       [](engine::SceneObject& o) {
         o.addComponent<SetCameraTargetUpdateType>()->updateType = CameraMultiTarget::UpdateType::AfterAnimation;
       },
       [this] { return rig->updateType == CameraMultiTarget::UpdateType::AfterAnimation; },
       [this] { return rig->updateType == CameraMultiTarget::UpdateType::PhysicsStep; }, true},
      {"culling mask",
       [](engine::SceneObject& o) { o.addComponent<SetCameraCullingMask>()->cullingMask = engine::LayerMask::only(3); },
       [this] { return camera->cullingMask == engine::LayerMask::only(3); },
       [this] { return camera->cullingMask == engine::LayerMask::everything(); }, true},
      {"smooth time", [](engine::SceneObject& o) { o.addComponent<SetCameraSmoothTime>(); },
       [this] { return rig->MoveSmoothTime == 0.075f; }, [this] { return rig->MoveSmoothTime == 0.19f; }, false},
      {"damping speed",
       [](engine::SceneObject& o) {
         // No restore flag is set here, so the case tests the component's default.
         auto* s = o.addComponent<SetCameraDampingSpeed>();
         s->maxPositionDampSpeed = 2.0f;
         s->maxRotationDampSpeed = 10.0f;
       },
       [this] { return rig->maxPositionDampSpeed == 2.0f && rig->maxRotationDampSpeed == 10.0f; },
       [this] { return rig->maxPositionDampSpeed == engine::math::kInfinity; }, false},
  };
  for (const Case& c : cases) {
    engine::SceneObject& o = makeObject(c.name);
    o.setActive(false);
    c.add(o);
    o.setActive(true);
    // Checked with no frame stepped: with default delays and durations the value is written on
    // activation itself.
    EXPECT_TRUE(c.isSet()) << c.name;
    o.setActive(false);
    // Both conditions are checked, so a setter that left some third value behind would fail too.
    EXPECT_EQ(c.isOriginal(), c.restoresByDefault) << c.name;
    EXPECT_EQ(c.isSet(), !c.restoresByDefault) << c.name;
    // Put the original back for the next case.
    rig->updateType = CameraMultiTarget::UpdateType::PhysicsStep;
    camera->cullingMask = engine::LayerMask::everything();
    // Needed because the smooth time and damping setters leave their values in place by default.
    rig->MoveSmoothTime = 0.19f;
    rig->maxPositionDampSpeed = rig->maxRotationDampSpeed = engine::math::kInfinity;
  }
}

TEST_F(RigSetters, NestedUpdateTypeSettersEachRestoreWhatTheyFound) {
  auto& first = inactiveComponent<SetCameraTargetUpdateType>("First");
  first.updateType = CameraMultiTarget::UpdateType::EveryFrame;
  auto& second = inactiveComponent<SetCameraTargetUpdateType>("Second");
  second.updateType = CameraMultiTarget::UpdateType::EndOfFrame;
  first.object().setActive(true);
  second.object().setActive(true);
  // The first setter found PhysicsStep and puts that back, although the second one is still
  // active.
  first.object().setActive(false);
  EXPECT_EQ(rig->updateType, CameraMultiTarget::UpdateType::PhysicsStep);
  // There is no shared stack: the second setter brings back EveryFrame even though the one that
  // set it is already gone. Switching them off in reverse order would end at PhysicsStep.
  second.object().setActive(false);
  EXPECT_EQ(rig->updateType, CameraMultiTarget::UpdateType::EveryFrame) << "what the second one found";
}

TEST_F(RigSetters, TheSmoothTimeWaitsItsDelayAndGoingEarlyNeverSetsIt) {
  for (const bool leaveEarly : {false, true}) {
    // The setter from the first round is still active and left 0.5 behind. Its delay is over, so
    // it does not disturb the second round.
    rig->MoveSmoothTime = 0.19f;
    auto& slow = inactiveComponent<SetCameraSmoothTime>("Slow");
    slow.smoothTime = 0.5f;
    slow.delay = 1.0f;
    slow.unassignOnDisable = true;
    slow.object().setActive(true);
    // Just short of the delay of 1 second, so the old value must still be there.
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(rig->MoveSmoothTime, 0.19f);
    if (leaveEarly) {
      // A value written by someone else during the delay. Getting 0.19 back and not 0.3 shows that
      // the setter remembered the value on activation, not at the end of the delay.
      rig->MoveSmoothTime = 0.3f;
      slow.object().setActive(false);
      EXPECT_FLOAT_EQ(rig->MoveSmoothTime, 0.19f) << "the remembered value comes back";
      // 0.9 + 0.3 = 1.2 seconds passes the delay, so a write still pending after deactivation
      // would show here.
      stepSeconds(0.3f);
      EXPECT_FLOAT_EQ(rig->MoveSmoothTime, 0.19f);
    } else {
      stepSeconds(0.2f);
      EXPECT_FLOAT_EQ(rig->MoveSmoothTime, 0.5f);
    }
  }
}

TEST_F(RigSetters, ThePaddingSetterTweensOnlyTheChosenSidesAndFinishesUnlessKilled) {
  for (const bool kill : {false, true}) {
    rig->PaddingDown = rig->PaddingLeft = 0.0f;
    auto& pad = inactiveComponent<SetCameraPadding>("Pad");
    pad.setDown = true;
    pad.paddingDown = 2.0f;
    // Given without its flag, so the left side gets no tween and stays at 0.
    pad.paddingLeft = 9.0f;
    pad.duration = 1.0f;
    pad.killTweenOnDisable = kill;
    pad.object().setActive(true);
    EXPECT_EQ(pad.tweens.size(), 1u);
    stepSeconds(0.5f);
    EXPECT_NEAR(rig->PaddingDown, 1.0f, 0.05f) << "linear by default";
    // Without the kill flag the tween outlives the deactivation and ends at 2. With the flag it
    // stops near 1, and the old padding is not put back.
    pad.object().setActive(false);
    // 1.1 seconds in all is longer than the tween, so the first round's tween is over before the
    // padding is reset for the second.
    stepSeconds(0.6f);
    EXPECT_NEAR(rig->PaddingDown, kill ? 1.0f : 2.0f, kill ? 0.05f : 1e-6f) << kill;
    EXPECT_FLOAT_EQ(rig->PaddingLeft, 0.0f);
  }
}

TEST_F(RigSetters, FieldOfViewSettersChangeTheCameraNotTheRig) {
  camera->fieldOfView = 60.0f;
  auto& zoom = inactiveComponent<SetCameraFieldOfView>("Zoom");
  zoom.targetFieldOfView = 30.0f;
  zoom.duration = 0.5f;
  zoom.unassignOnDisable = true;
  zoom.object().setActive(true);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  EXPECT_FLOAT_EQ(rig->FieldOfView, 0.0f);
  // The old 60 returns at once, without a tween back, since no frame is stepped before the check.
  zoom.object().setActive(false);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

  auto& pulse = inactiveComponent<CameraFieldOfViewEffect>("Pulse");
  pulse.targetFieldOfView = 80.0f;
  // The duration counts for one way: 0.5 seconds up to 80 and as long back, so 1.1 seconds covers
  // the whole pulse.
  pulse.duration = 0.5f;
  pulse.object().setActive(true);
  stepSeconds(0.5f);
  // Frames need not land exactly on the peak, hence the tolerance.
  EXPECT_NEAR(camera->fieldOfView, 80.0f, 0.5f);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f) << "and back";
}

TEST_F(RigSetters, TheCameraBecomesTheParentWhereTheObjectStands) {
  cameraObject->transform().setPosition({0, 3, -8});
  engine::SceneObject& o = makeObject("Hud");
  o.setActive(false);
  o.transform().setPosition({1, 2, 3});
  o.addComponent<SetCameraAsParent>();
  o.setActive(true);
  EXPECT_EQ(o.transform().parent(), &cameraObject->transform());
  // The world position is kept. Had the local one been kept, the object would have moved along
  // with the camera's offset of (0, 3, -8).
  EXPECT_VEC3_NEAR(o.transform().position(), engine::Vec3(1, 2, 3));
}

}  // namespace
}  // namespace vandoly
