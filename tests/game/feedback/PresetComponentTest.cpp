// The components through which a level applies, edits and blends presets:
// the three-preset blend line, the listener-driven fade and the small
// editors of presets.
#include <gtest/gtest.h>

#include "game/feedback/AddYawToCameraDefinition.h"
#include "game/feedback/AssignCameraTargetDefinition.h"
#include "game/feedback/CameraBlendLine.h"
#include "game/feedback/FadeCameraMultiTarget.h"
#include "game/feedback/OverrideCameraMultiTargetDefinition.h"
#include "game/feedback/SetOrientCameraImmediately.h"
#include "tests/game/feedback/CameraRigFixture.h"

namespace vandoly {
namespace {

// Drives a paused rig through components that read, blend or edit camera presets, and checks which
// values reach the rig and which stay in the presets. Three presets, built by the base fixture,
// are shared by the tests and by the components under test. A component gets its presets while
// inactive and starts work on activation, on a stepped frame or on a delivered ratio, so the order
// of assigning, activating and stepping matters.
class PresetComponents : public testing::CameraRigTest {
 protected:
  PresetComponents() {
    rig->paused = true;
    // The pitches are spaced unevenly, 20 and then 40 apart, so a blend that skipped the centre
    // would show: halfway from 10 to 70 is 40, not 30.
    from.pitch = 10.0f;
    center.pitch = 30.0f;
    to.pitch = 70.0f;
    from.paddingLeft = 0.0f;
    to.paddingLeft = 4.0f;
    center.paddingLeft = 2.0f;
    // Differs from the 0 expected on the rig after a blend, so a field of view taken over from a
    // preset would be noticed.
    center.fieldOfView = 90.0f;
  }
  // Adds the component to an object already switched off, so its fields can be set before
  // activation makes use of them.
  template <typename T>
  T& inactiveComponent(const char* name) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return *o.addComponent<T>();
  }
  CameraBlendLine& blendLine() {
    auto& line = inactiveComponent<CameraBlendLine>("Line");
    line.transform().setPosition({10, 0, 0});
    line.transform().setLocalScale({4, 1, 1});  // local ±0.5 spans world x 8..12
    engine::SceneObject& point = makeObject("ControlPoint");
    point.transform().setPosition({10, 0, 0});
    // The control point starts at the line's own x, which is ratio 0, the centre.
    line.controlPoint = &point.transform();
    line.fromCamera = &from;
    line.centerCamera = &center;
    line.toCamera = &to;
    line.object().setActive(true);
    return line;
  }

  CameraMultiTargetDefinition& from = preset("From");
  CameraMultiTargetDefinition& center = preset("Center");
  CameraMultiTargetDefinition& to = preset("To");
};

TEST_F(PresetComponents, TheBlendLinePicksTheTwoPresetsAroundTheControlPoint) {
  CameraBlendLine& line = blendLine();
  struct Case {
    float worldX;
    float ratio;
    float pitch;
    float paddingLeft;
  };
  // The ratio is twice the local x, clamped to -1 and 1: world 11 is local 0.25 and ratio 0.5, so
  // the pitch is 30 + 0.5 * 40 = 50. World 15 is local 1.25, which clamps to 1. A blend needs a
  // changed ratio, so the centre comes last, after -1, and not first.
  const Case cases[] = {
      {11.0f, 0.5f, 50.0f, 3.0f},  // local 0.25: the centre halfway to `to`
      {9.0f, -0.5f, 20.0f, 1.0f},  // local −0.25: `from` halfway to the centre
      {15.0f, 1.0f, 70.0f, 4.0f},  // beyond the end: `to` exactly
      {2.0f, -1.0f, 10.0f, 0.0f},  // beyond the other end: `from` exactly
      {10.0f, 0.0f, 30.0f, 2.0f},  // back at the centre
  };
  for (const Case& c : cases) {
    // Set to another value before every step, so that the 0 below proves the blend wrote it.
    rig->FieldOfView = 45.0f;
    line.controlPoint->setPosition({c.worldX, 3, 7});  // only the line's x counts
    stepFrames(1);
    EXPECT_FLOAT_EQ(line.ratio, c.ratio) << c.worldX;
    EXPECT_FLOAT_EQ(rig->Pitch, c.pitch) << c.worldX;
    EXPECT_FLOAT_EQ(rig->PaddingLeft, c.paddingLeft) << c.worldX;
    EXPECT_FLOAT_EQ(rig->FieldOfView, 0.0f) << "the working preset's field of view";
  }
}

TEST_F(PresetComponents, TheBlendLineAppliesOnlyWhenTheRatioChanges) {
  engine::SceneObject& hero = target("Hero", {0, 0, 0});
  rig->SetTargets({&hero});
  rig->Pitch = 5.0f;
  CameraBlendLine& line = blendLine();
  // The line starts at ratio 0 and stays there, so nothing is applied and the centre's pitch of 30
  // does not replace the 5.
  stepFrames(3);
  EXPECT_FLOAT_EQ(rig->Pitch, 5.0f) << "resting at the centre from the start";
  line.controlPoint->setPosition({11, 0, 0});
  stepFrames(1);
  EXPECT_FLOAT_EQ(rig->Pitch, 50.0f);
  // Written by hand after the blend; if the line applied its presets on every frame, 50 would come
  // back.
  rig->Pitch = 5.0f;
  stepFrames(3);
  EXPECT_FLOAT_EQ(rig->Pitch, 5.0f) << "no change, no blend";
  // The blend above changed the pitch but left the rig's list of targets as it was.
  ASSERT_EQ(rig->GetTargets().size(), 1u);
  EXPECT_EQ(rig->GetTargets()[0].get(), &hero);
}

TEST_F(PresetComponents, TheFadeBlendsByTheDeliveredRatioOnlyWhileEnabled) {
  auto& fade = inactiveComponent<FadeCameraMultiTarget>("Fade");
  fade.from = &from;
  fade.to = &to;
  fade.object().setActive(true);
  stepFrames(1);
  struct Case {
    float time;
    float pitch;
  };
  // The ratio is clamped before blending: 0.25 gives 10 + 0.25 * 60 = 25, while 1.5 and -1 stop at
  // the presets' own 70 and 10. The rig is checked without a frame between, so `setTime` applies
  // the blend itself.
  for (const Case c : {Case{0.25f, 25.0f}, Case{1.5f, 70.0f}, Case{-1.0f, 10.0f}}) {
    rig->FieldOfView = 45.0f;
    fade.setTime(c.time);
    EXPECT_FLOAT_EQ(rig->Pitch, c.pitch) << c.time;
    EXPECT_FLOAT_EQ(rig->FieldOfView, 0.0f);
  }
  // The last case left the pitch at 10. Ratio 1 would bring 70, so an unchanged 10 shows that a
  // disabled component ignores the call.
  fade.setEnabled(false);
  fade.setTime(1.0f);
  EXPECT_FLOAT_EQ(rig->Pitch, 10.0f);
}

TEST_F(PresetComponents, TheSmallEditorsChangePresetsWithoutApplyingThem) {
  // These values differ from those of `to`, so the checks can tell a copied field from one left
  // alone.
  from.yaw = 15.0f;
  from.smoothTransitionDuration = 0.5f;
  from.fieldOfView = 80.0f;
  auto& copy = inactiveComponent<OverrideCameraMultiTargetDefinition>("Override");
  copy.from = &from;
  copy.to = &to;
  copy.object().setActive(true);
  EXPECT_FLOAT_EQ(to.pitch, 10.0f);
  EXPECT_FLOAT_EQ(to.yaw, 15.0f);
  EXPECT_FLOAT_EQ(to.smoothTransitionDuration, 0.5f);
  EXPECT_FLOAT_EQ(to.fieldOfView, 0.0f) << "the field of view stays";
  // The copy went from preset to preset; the rig still has its initial pitch.
  EXPECT_FLOAT_EQ(rig->Pitch, 0.0f);

  auto& turn = inactiveComponent<AddYawToCameraDefinition>("Turn");
  turn.definition = &to;
  turn.yawDelta = 30.0f;
  // Each activation adds the delta once and deactivating does not take it back. Starting from the
  // yaw of 15 copied above, three rounds give 15 + 3 * 30 = 105.
  for (int i = 0; i < 3; ++i) {
    turn.object().setActive(true);
    turn.object().setActive(false);
  }
  EXPECT_FLOAT_EQ(to.yaw, 105.0f);

  auto& orient = inactiveComponent<SetOrientCameraImmediately>("Orient");
  orient.definition = &to;
  orient.orientCameraImmediatelyWhenAssigned = true;
  orient.object().setActive(true);
  EXPECT_TRUE(to.orientCameraImmediatelyWhenAssigned);
  // `to` now holds a yaw of 105 and the flag, yet the rig stays at 0 because no component has
  // applied the preset.
  EXPECT_FLOAT_EQ(rig->Yaw, 0.0f);
}

TEST_F(PresetComponents, TheAssignerAppliesItsOwnPresetOrTheOneGiven) {
  auto& own = inactiveComponent<AssignCameraTargetDefinition>("Own");
  // The preset sits on the assigner's own object and must be there before activation, which
  // applies it without waiting for a frame.
  own.object().addComponent<CameraMultiTargetDefinition>()->pitch = 42.0f;
  own.object().setActive(true);
  EXPECT_FLOAT_EQ(rig->Pitch, 42.0f);
  auto& given = inactiveComponent<AssignCameraTargetDefinition>("Given");
  // This object has no preset of its own, so the 70 can come only from the one given.
  given.optionalDefinition = &to;
  given.object().setActive(true);
  EXPECT_FLOAT_EQ(rig->Pitch, 70.0f);
}

}  // namespace
}  // namespace vandoly
