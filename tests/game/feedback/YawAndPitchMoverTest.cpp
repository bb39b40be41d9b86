// The components that turn the rig: tweens to and by an angle, the set with
// restore, the containment of a grown yaw and the jump of the camera to a
// point. The rig is paused: only the angles matter here.
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "game/feedback/ContainCameraYaw.h"
#include "game/feedback/MoveCameraAngleBy.h"
#include "game/feedback/MoveCameraTo.h"
#include "game/feedback/MovePitchTo.h"
#include "game/feedback/MoveYawTo.h"
#include "game/feedback/SetYaw.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

class YawAndPitchMovers : public testing::CameraRigTest {
 protected:
  YawAndPitchMovers() { rig->paused = true; }
  // The object starts inactive because these components act on activation; the test sets their
  // fields first and then switches it on.
  template <typename T>
  T& inactiveComponent(const char* name) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return *o.addComponent<T>();
  }
  // Frames until the rig's yaw first differs from `yaw`, at most `limit`.
  int framesUntilYawLeaves(float yaw, int limit = 10) {
    // Counts from 1, so 1 means the yaw changed during the first frame stepped; -1 means it held
    // for all `limit` frames. The exact comparison works because an untouched yaw keeps its very
    // value.
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (rig->Yaw != yaw) return n;
    }
    return -1;
  }
};

TEST_F(YawAndPitchMovers, MoveYawToTweensTheNumericWayAndRestoresWhenAsked) {
  rig->Yaw = 350.0f;
  auto& turn = inactiveComponent<MoveYawTo>("Turn");
  turn.targetYaw = 10.0f;
  turn.duration = 1.0f;
  turn.ease = engine::Ease::Linear;
  turn.restoreOnDisable = true;
  turn.object().setActive(true);
  stepSeconds(0.5f);
  // The tween runs through the plain numbers, 350 to 10, with 180 in the middle; the short way
  // round would pass through 0 instead. At 340 degrees a second one frame is about 5.7 degrees,
  // hence the tolerance of 6.
  EXPECT_NEAR(rig->Yaw, 180.0f, 6.0f) << "halfway from 350 down to 10";
  turn.object().setActive(false);
  EXPECT_FLOAT_EQ(rig->Yaw, 350.0f);
  // Stepping past the tween's full duration shows that nothing writes the yaw after the restore.
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(rig->Yaw, 350.0f) << "the tween was killed";
  EXPECT_FLOAT_EQ(turn.originalYaw, 350.0f);
}

TEST_F(YawAndPitchMovers, MoveYawToWithoutRestoreOrKillRunsOnAndCanWaitForTheFrameEnd) {
  auto& turn = inactiveComponent<MoveYawTo>("Turn");
  turn.targetYaw = 90.0f;
  // A duration of 0 still needs a frame to take effect, so the count below measures only the
  // waiting.
  turn.duration = 0.0f;
  turn.waitForEndOfFrame = true;
  turn.killTweenOnDisable = false;
  turn.object().setActive(true);
  EXPECT_EQ(framesUntilYawLeaves(0.0f), 2) << "starts at the end of the first frame, sets in the next";
  EXPECT_FLOAT_EQ(rig->Yaw, 90.0f);
  turn.object().setActive(false);
  EXPECT_FLOAT_EQ(rig->Yaw, 90.0f);
}

TEST_F(YawAndPitchMovers, MoveByTweensFromTheCurrentAngleAndZeroStartsNothing) {
  struct Case {
    const char* name;
    float moveBy;
    bool wait;
    int framesUntilMoved;  // -1: never
  };
  const Case cases[] = {
      {"at once", 45.0f, false, 1},
      {"after two frame ends", 45.0f, true, 3},
      {"nothing to move", 0.0f, false, -1},
  };
  for (const Case& c : cases) {
    // Every case starts again from 100, so a mover that acts ends at 145.
    rig->Yaw = 100.0f;
    auto& mover = inactiveComponent<MoveYawBy>(c.name);
    mover.moveBy = c.moveBy;
    mover.duration = 0.0f;
    mover.waitForEndOfFrame = c.wait;
    mover.object().setActive(true);
    EXPECT_EQ(framesUntilYawLeaves(100.0f), c.framesUntilMoved) << c.name;
    EXPECT_FLOAT_EQ(rig->Yaw, c.moveBy == 0.0f ? 100.0f : 145.0f) << c.name;
    // The rig is found even when there is nothing to move.
    EXPECT_EQ(mover.cameraTarget.get(), rig) << c.name;
  }
}

TEST_F(YawAndPitchMovers, MoveByTweensRunToTheirEndAndTheListenerFormsAddAtOnce) {
  rig->Pitch = 10.0f;
  auto& tilt = inactiveComponent<MovePitchBy>("Tilt");
  tilt.moveBy = 20.0f;
  tilt.duration = 0.5f;
  tilt.object().setActive(true);
  stepFrames(2);
  // Switched off after two frames, the tween still runs to its end: 10 + 20 = 30.
  tilt.object().setActive(false);
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rig->Pitch, 30.0f);
  // This form needs no active object, only the rig found at the earlier activation, and it changes
  // the angle within the call.
  tilt.movePitchBy(-5.0f);
  EXPECT_FLOAT_EQ(rig->Pitch, 25.0f);

  auto& turn = inactiveComponent<MoveYawBy>("Turn");
  // This mover has never been activated and so has no rig yet: the call changes nothing.
  turn.moveYawBy(10.0f);
  EXPECT_FLOAT_EQ(rig->Yaw, 0.0f) << "no rig before the first move";
  turn.object().setActive(true);
  turn.moveYawBy(10.0f);
  EXPECT_FLOAT_EQ(rig->Yaw, 10.0f);
}

TEST_F(YawAndPitchMovers, MovePitchToIsKilledOnDeactivation) {
  auto& tilt = inactiveComponent<MovePitchTo>("Tilt");
  tilt.targetPitch = 60.0f;
  tilt.duration = 1.0f;
  tilt.ease = engine::Ease::Linear;
  tilt.object().setActive(true);
  stepSeconds(0.5f);
  tilt.object().setActive(false);
  const float held = rig->Pitch;
  // Half of the way from 0 to 60, give or take two frames of one degree each.
  EXPECT_NEAR(held, 30.0f, 2.0f);
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(rig->Pitch, held);
}

TEST_F(YawAndPitchMovers, SetYawRestoresOnlyWhenAsked) {
  // The unrestored run leaves 200 behind, so the yaw is set to 20 again at the top of each pass.
  for (const bool restore : {false, true}) {
    rig->Yaw = 20.0f;
    auto& set = inactiveComponent<SetYaw>("Set");
    set.yaw = 200.0f;
    set.restoreOnDisable = restore;
    set.object().setActive(true);
    EXPECT_FLOAT_EQ(rig->Yaw, 200.0f);
    set.object().setActive(false);
    EXPECT_FLOAT_EQ(rig->Yaw, restore ? 20.0f : 200.0f) << restore;
  }
}

TEST_F(YawAndPitchMovers, ContainingTheYawTakesTheRemainderAtOnce) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float yaw;
    float contained;
  };
  // 725 - 2 × 360 = 5, and -30 + 360 = 330. Whole turns end at 360 rather than 0. The large value
  // is still exact as a float: 10000005 - 27777 × 360 = 285. Infinity has no remainder and stays
  // as it is.
  for (const Case c : {Case{725.0f, 5.0f}, Case{-30.0f, 330.0f}, Case{360.0f, 360.0f}, Case{720.0f, 360.0f},
                       Case{1.0e7f + 5.0f, 285.0f}, Case{inf, inf}}) {
    rig->Yaw = c.yaw;
    // Containment happens on activation, so each case needs a component of its own.
    inactiveComponent<ContainCameraYaw>("Contain").object().setActive(true);
    EXPECT_FLOAT_EQ(rig->Yaw, c.contained) << c.yaw;
  }
}

TEST_F(YawAndPitchMovers, MoveCameraToPutsTheCameraAtTheObject) {
  auto& move = inactiveComponent<MoveCameraTo>("Spot");
  // The position is set before activation, which is when the camera jumps; no frame is stepped
  // before the check.
  move.transform().setPosition({4, 5, 6});
  move.object().setActive(true);
  EXPECT_VEC3_NEAR(cameraPosition(), engine::Vec3(4, 5, 6));
}

}  // namespace
}  // namespace vandoly
