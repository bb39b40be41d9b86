/*
 * Checks presets: stored camera framings that can be applied to the rig at once or over time, read
 * back from it, cloned, and blended with one another. Assigning or blending writes the rig's
 * public fields, so the tests mainly read those fields and the target list rather than the camera.
 * A timed transition advances only as the world is stepped, so a test starts one, steps some
 * seconds and reads the fields again. Blending into the rig takes one of two paths, chosen by
 * whether both presets list the same objects.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/feedback/CameraObject.h"
#include "game/feedback/CameraUtils.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
using testing::CameraRigTest;

class CameraPresetTest : public CameraRigTest {
 protected:
  CameraPresetTest() {
    engine::Tweens::init(false, true, engine::TweenLogLevel::ErrorsOnly);
    a = &target("A", Vec3(0.0f, 0.0f, 10.0f));
    b = &target("B", Vec3(5.0f, 0.0f, 10.0f));
  }
  // Every framing value different from the rig's defaults.
  static void frameFrom(CameraMultiTargetDefinition& d, float base) {
    // Each field gets its own value, so two fields swapped on the way to the rig would show: with
    // a base of 10 the pitch is 10, the left padding 13 and the smoothing time 18.
    d.pitch = base;
    d.yaw = base + 1.0f;
    d.roll = base + 2.0f;
    d.paddingLeft = base + 3.0f;
    d.paddingRight = base + 4.0f;
    d.paddingUp = base + 5.0f;
    d.paddingDown = base + 6.0f;
    d.fieldOfView = base + 7.0f;
    d.moveSmoothTime = base + 8.0f;
  }
  // The field of view is left out because a timed transition does not touch it; a test that
  // expects it to be copied checks it separately, as base + 7.
  void expectRigFramedBy(float base) const {
    EXPECT_FLOAT_EQ(rig->Pitch, base);
    EXPECT_FLOAT_EQ(rig->Yaw, base + 1.0f);
    EXPECT_FLOAT_EQ(rig->Roll, base + 2.0f);
    EXPECT_FLOAT_EQ(rig->PaddingLeft, base + 3.0f);
    EXPECT_FLOAT_EQ(rig->PaddingRight, base + 4.0f);
    EXPECT_FLOAT_EQ(rig->PaddingUp, base + 5.0f);
    EXPECT_FLOAT_EQ(rig->PaddingDown, base + 6.0f);
    EXPECT_FLOAT_EQ(rig->MoveSmoothTime, base + 8.0f);
  }
  engine::SceneObject* a = nullptr;
  engine::SceneObject* b = nullptr;
};

TEST_F(CameraPresetTest, ApplyingAtOnceCopiesAllNineValuesAndTheObjects) {
  CameraMultiTargetDefinition& p = preset("P", {a, b});
  frameFrom(p, 10.0f);
  // Stands for a fade still under way. Applying a preset at once has to clear it, or the rig would
  // go on blending toward the other preset.
  rig->fadeTo = &preset("Other");
  p.assignToCamera();
  expectRigFramedBy(10.0f);
  EXPECT_FLOAT_EQ(rig->FieldOfView, 17.0f);
  EXPECT_EQ(rig->GetTargets(), p.cameraSceneObjects);
  EXPECT_EQ(rig->fadeTo.get(), nullptr);
}

TEST_F(CameraPresetTest, ATimedTransitionTweensEightValuesAndLeavesTheFieldOfView) {
  rig->FieldOfView = 33.0f;
  CameraMultiTargetDefinition& p = preset("P", {b});
  frameFrom(p, 20.0f);
  p.smoothTransitionDuration = 0.5f;
  p.assignToCamera();
  EXPECT_EQ(rig->GetTargets(), p.cameraSceneObjects);  // targets change at once
  EXPECT_FLOAT_EQ(rig->Pitch, 0.0f);

  stepSeconds(0.25f);
  EXPECT_GT(rig->Pitch, 0.0f);
  EXPECT_LT(rig->Pitch, 20.0f);
  EXPECT_GT(p.currentTransitionRatio, 0.0f);
  EXPECT_LT(p.currentTransitionRatio, 1.0f);

  // 0.25 + 0.3 = 0.55 seconds is past the transition's 0.5, so the values must have arrived by
  // now. Halfway only the range was checked, as the value there depends on the easing. The field
  // of view stays at 33 and does not become the preset's 27.
  stepSeconds(0.3f);
  expectRigFramedBy(20.0f);
  EXPECT_FLOAT_EQ(p.currentTransitionRatio, 1.0f);
  EXPECT_FLOAT_EQ(rig->FieldOfView, 33.0f);
}

TEST_F(CameraPresetTest, ATransitionStopsWhenThePresetIsSwitchedOffUnlessToldNotTo) {
  for (const bool kill : {true, false}) {
    SCOPED_TRACE(kill);
    rig->Pitch = 0.0f;
    CameraMultiTargetDefinition& p = preset("P", {a});
    p.pitch = 40.0f;
    p.smoothTransitionDuration = 1.0f;
    p.killTweenOnDisable = kill;
    p.assignToCamera();
    stepSeconds(0.3f);
    p.setEnabled(false);
    const float stoppedAt = rig->Pitch;
    stepSeconds(1.0f);
    if (kill) {
      EXPECT_FLOAT_EQ(rig->Pitch, stoppedAt);
      EXPECT_FALSE(p.tween.isActive());
    } else {
      EXPECT_FLOAT_EQ(rig->Pitch, 40.0f);
    }
  }
}

TEST_F(CameraPresetTest, AnEmptyObjectListKeepsTheRigsTargets) {
  rig->SetTargets({a});
  CameraMultiTargetDefinition& p = preset("P");
  p.pitch = 15.0f;
  p.assignToCamera();
  EXPECT_FLOAT_EQ(rig->Pitch, 15.0f);
  ASSERT_EQ(rig->GetTargets().size(), 1u);
  EXPECT_EQ(rig->GetTargets()[0].get(), a);
}

TEST_F(CameraPresetTest, OrientingImmediatelyAfterATimedStartFramesTheNewTargetsWithTheOldAngles) {
  rig->SetTargets({a});
  CameraMultiTargetDefinition& p = preset("P", {b});
  p.yaw = 60.0f;
  p.smoothTransitionDuration = 1.0f;
  p.orientCameraImmediatelyWhenAssigned = true;
  // The targets are replaced before the camera jumps, and the tween has not advanced yet, so the
  // jump frames the new target with yaw 0. The turn to 60 follows over the next second.
  p.assignToCamera();
  EXPECT_VEC3_NEAR(cameraPosition(), b->transform().position());  // one target, yaw 0: on it
  EXPECT_ROT_NEAR(cameraRotation(), engine::identityRotation());
  stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(rig->Yaw, 60.0f);
}

TEST_F(CameraPresetTest, OnStartPlaceholdersAreSwappedThenThePresetIsAppliedWhenAsked) {
  engine::SceneObject& slot = makeObject("Slot");
  slot.addComponent<SceneObjectPlaceholder>()->target = b;
  auto* p = makeObject("P").addComponent<CameraMultiTargetDefinition>();
  // The list is filled before the first frame, in which the preset starts. The swap has to come
  // before the preset is applied, or the rig would frame the slot instead of B. The replaced entry
  // keeps its place in the list.
  p->cameraSceneObjects = {a, &slot};
  p->assignOnStart = true;
  p->pitch = 5.0f;
  stepFrames(1);
  ASSERT_EQ(p->cameraSceneObjects.size(), 2u);
  EXPECT_EQ(p->cameraSceneObjects[1].get(), b);
  EXPECT_EQ(rig->GetTargets(), p->cameraSceneObjects);
  EXPECT_FLOAT_EQ(rig->Pitch, 5.0f);
}

TEST_F(CameraPresetTest, SavingReadsTheRigOnTheCameraOrAChildOfIt) {
  rig->Pitch = 12.0f;
  rig->FieldOfView = 80.0f;
  rig->SetTargets({b, a});
  CameraMultiTargetDefinition& p = preset("P", {a});
  p.saveCurrentCameraState(false);
  EXPECT_FLOAT_EQ(p.pitch, 12.0f);
  EXPECT_FLOAT_EQ(p.fieldOfView, 80.0f);
  EXPECT_EQ(p.cameraSceneObjects.size(), 1u);
  p.saveCurrentCameraState(true);
  EXPECT_EQ(p.cameraSceneObjects, rig->GetTargets());

  // A rig one level below a camera that has none of its own.
  engine::SceneObject& other = makeObject("Other camera");
  auto* otherCamera = other.addComponent<engine::Camera>();
  auto* childRig = makeObject("Rig", &other).addComponent<CameraMultiTarget>();
  childRig->Pitch = 70.0f;
  p.optionalCamera = otherCamera;
  p.saveCurrentCameraState(false);
  EXPECT_FLOAT_EQ(p.pitch, 70.0f);
}

TEST_F(CameraPresetTest, ObjectListEditsAndCloning) {
  CameraMultiTargetDefinition& p = preset("P", {a, b, a});
  frameFrom(p, 3.0f);
  // Removes the first match and not both: {a, b, a} becomes {b, a}. Adding does not look for
  // duplicates, which gives {b, a, b}.
  p.removeCameraObject(a);
  ASSERT_EQ(p.cameraSceneObjects.size(), 2u);
  EXPECT_EQ(p.cameraSceneObjects[0].get(), b);
  p.addCameraObject(b);
  EXPECT_EQ(p.cameraSceneObjects.size(), 3u);

  rig->SetTargets({a});
  p.saveCameraSceneObjects();
  EXPECT_EQ(p.cameraSceneObjects, rig->GetTargets());

  p.assignOnStart = true;
  p.smoothTransitionDuration = 2.0f;
  // The copy takes the framing values, here 3 + 8 = 11 and 3 + 7 = 10, and the objects. The start
  // flag and the duration go back to false and 0, so a clone does not apply itself on start.
  const auto copy = p.clone();
  EXPECT_FLOAT_EQ(copy->moveSmoothTime, 11.0f);
  EXPECT_FLOAT_EQ(copy->fieldOfView, 10.0f);
  EXPECT_EQ(copy->cameraSceneObjects, p.cameraSceneObjects);
  EXPECT_FALSE(copy->assignOnStart);
  EXPECT_FLOAT_EQ(copy->smoothTransitionDuration, 0.0f);
}

TEST_F(CameraPresetTest, ChildCameraObjectsAreCollectedDepthFirstActiveOnly) {
  CameraMultiTargetDefinition& p = preset("P");
  engine::SceneObject& first = makeObject("First", &p.object());
  engine::SceneObject& deep = makeObject("Deep", &first);
  engine::SceneObject& off = makeObject("Off", &p.object());
  engine::SceneObject& second = makeObject("Second", &p.object());
  for (engine::SceneObject* o : {&first, &deep, &off, &second}) o->addComponent<CameraObject>();
  off.setActive(false);
  p.findChildCameraObjects();
  // Depth first puts the grandchild right after its parent; collected level by level it would come
  // after the second child.
  ASSERT_EQ(p.cameraSceneObjects.size(), 3u);
  EXPECT_EQ(p.cameraSceneObjects[0].get(), &first);
  EXPECT_EQ(p.cameraSceneObjects[1].get(), &deep);
  EXPECT_EQ(p.cameraSceneObjects[2].get(), &second);
}

// ---- blending ----

TEST_F(CameraPresetTest, PresetsFramingTheSameObjectsBlendStraightIntoTheRig) {
  CameraMultiTargetDefinition& from = preset("From", {a, b});
  CameraMultiTargetDefinition& to = preset("To", {a, b});
  from.pitch = 20.0f;
  to.pitch = 40.0f;
  from.paddingLeft = 1.0f;
  to.paddingLeft = 3.0f;
  from.fieldOfView = 0.0f;  // counts as 60
  to.fieldOfView = 90.0f;

  struct Case {
    float time, pitch, paddingLeft, fieldOfView;
  };
  // Time is clamped to 0 to 1 and the blend is linear: at 0.25 the field of view is 60 + 0.25 × 30
  // = 67.5, while -1 and 1.7 give the two presets themselves. The zero is turned into 60 before
  // blending; blended raw, a time of 0.5 would give 45 instead of 75.
  for (const Case c : {Case{0.5f, 30.0f, 2.0f, 75.0f}, Case{0.25f, 25.0f, 1.5f, 67.5f}, Case{-1.0f, 20.0f, 1.0f, 60.0f},
                       Case{1.7f, 40.0f, 3.0f, 90.0f}}) {
    SCOPED_TRACE(c.time);
    rig->fadeTo = &to;
    CameraUtils::blendCamera(c.time, from, to);
    EXPECT_FLOAT_EQ(rig->Pitch, c.pitch);
    EXPECT_FLOAT_EQ(rig->PaddingLeft, c.paddingLeft);
    EXPECT_FLOAT_EQ(rig->FieldOfView, c.fieldOfView);
    EXPECT_EQ(rig->fadeTo.get(), nullptr);
    EXPECT_EQ(rig->GetTargets(), from.cameraSceneObjects);
  }
}

TEST_F(CameraPresetTest, BlendingPresetsWithoutObjectsKeepsTheRigsTargets) {
  rig->SetTargets({b});
  CameraMultiTargetDefinition& from = preset("From");
  CameraMultiTargetDefinition& to = preset("To");
  CameraUtils::blendCamera(0.5f, from, to);
  ASSERT_EQ(rig->GetTargets().size(), 1u);
  EXPECT_EQ(rig->GetTargets()[0].get(), b);
}

TEST_F(CameraPresetTest, PresetsFramingOtherObjectsFadeUntilTheRatioReachesOne) {
  CameraMultiTargetDefinition& from = preset("From", {a});
  CameraMultiTargetDefinition& to = preset("To", {b});
  from.pitch = 20.0f;
  to.pitch = 40.0f;

  // With different targets no pitch in between is written. The rig takes the first preset whole
  // and holds the second one with the ratio, for its own ticks to blend the two poses. From a
  // ratio of 1 on, the second preset is applied whole and the fade is cleared, so 0.999 is still a
  // fade.
  CameraUtils::blendCamera(0.999f, from, to);
  EXPECT_FLOAT_EQ(rig->Pitch, 20.0f);
  EXPECT_EQ(rig->GetTargets(), from.cameraSceneObjects);
  EXPECT_EQ(rig->fadeTo.get(), &to);
  EXPECT_FLOAT_EQ(rig->fadeTime, 0.999f);

  for (const float time : {1.0f, 1.7f}) {
    CameraUtils::blendCamera(time, from, to);
    EXPECT_FLOAT_EQ(rig->Pitch, 40.0f);
    EXPECT_EQ(rig->GetTargets(), to.cameraSceneObjects);
    EXPECT_EQ(rig->fadeTo.get(), nullptr);
  }
}

TEST_F(CameraPresetTest, BlendingIntoAPresetLeavesItsFieldOfViewAndObjects) {
  CameraMultiTargetDefinition& from = preset("From", {a});
  CameraMultiTargetDefinition& to = preset("To", {b});
  CameraMultiTargetDefinition& current = preset("Current", {a, b});
  frameFrom(from, 0.0f);
  frameFrom(to, 10.0f);
  current.fieldOfView = 45.0f;
  CameraUtils::blendCamera(0.5f, from, to, current);
  EXPECT_FLOAT_EQ(current.pitch, 5.0f);
  EXPECT_FLOAT_EQ(current.paddingDown, 11.0f);
  EXPECT_FLOAT_EQ(current.moveSmoothTime, 13.0f);
  EXPECT_FLOAT_EQ(current.fieldOfView, 45.0f);
  EXPECT_EQ(current.cameraSceneObjects.size(), 2u);
  CameraUtils::blendCamera(3.0f, from, to, current);
  EXPECT_FLOAT_EQ(current.pitch, 10.0f);
}

TEST_F(CameraPresetTest, ABlendFromAPresetWithoutARigDoesNothing) {
  engine::SceneObject& bare = makeObject("Bare camera");
  CameraMultiTargetDefinition& from = preset("From", {a});
  CameraMultiTargetDefinition& to = preset("To", {a});
  // This camera carries no rig. Neither blending nor assigning falls back to the main camera's rig
  // in that case, so its pitch and targets stay as they were.
  from.optionalCamera = bare.addComponent<engine::Camera>();
  to.pitch = 50.0f;
  CameraUtils::blendCamera(1.0f, from, to);
  EXPECT_FLOAT_EQ(rig->Pitch, 0.0f);
  from.assignToCamera();
  EXPECT_TRUE(rig->GetTargets().empty());
}

}  // namespace
}  // namespace vandoly
