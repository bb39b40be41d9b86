// Blend-shape guide lines and their point: where the handle lies along each
// line becomes the weights of its pair of shapes, the authored weights are
// the target, and the point reports the remaining distance as progress.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/game/posing/BlendShapeScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Adds nothing to the scene class. It gives the tests their own suite name, while the face, the
// handle, the plane and the helpers are inherited.
class BlendShapeGuideTest : public testing::BlendShapeScene {};

TEST_F(BlendShapeGuideTest, TheHandlesPlaceAlongTheLineWritesThePairOfWeights) {
  struct Case {
    float x;  // world x of the handle, the line running −1..1
    bool reversed;
    float smile, sad;
  };
  // The distance from the middle gives the weight of the shape on that side: x = 0.5 is 50 for
  // Smile, x = -0.5 is 50 for Sad. Reversed turns each weight into 100 minus itself, so the middle
  // gives 100 for both and x = 1 gives 0 and 100.
  const Case cases[] = {
      {0.0f, false, 0.0f, 0.0f},   {0.5f, false, 50.0f, 0.0f},   {-0.5f, false, 0.0f, 50.0f},
      {3.0f, false, 100.0f, 0.0f},  // beyond the end: full weight and no more
      {-3.0f, false, 0.0f, 100.0f}, {0.0f, true, 100.0f, 100.0f}, {1.0f, true, 0.0f, 100.0f},
  };
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  for (const Case& c : cases) {
    line.reversed = c.reversed;
    moveHandleTo({c.x + 0.001f, 0.0f, 0.0f});  // a move, whatever the last case left
    moveHandleTo({c.x, 0.0f, 0.0f});
    EXPECT_NEAR(weight("Smile"), c.smile, 1e-3f) << c.x << (c.reversed ? " reversed" : "");
    EXPECT_NEAR(weight("Sad"), c.sad, 1e-3f) << c.x << (c.reversed ? " reversed" : "");
  }
}

TEST_F(BlendShapeGuideTest, TheAuthoredWeightsBecomeTheTargetAndTheLineStartsNeutral) {
  // Has to be set before the scene is opened, because opening reads the weight as the target and
  // then resets the face to neutral.
  face->setBlendShapeWeight("Smile", 60.0f);
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  // In line units the line runs from -0.5 to 0.5, so a weight of 60 lies at 0.6 * 0.5 = 0.3. Times
  // the line length of 2 that is 0.6 in the handle's space.
  EXPECT_NEAR(line.targetX, 0.3f, 1e-6f);
  EXPECT_NEAR(line.originalPositiveBlendShapeValue, 60.0f, 1e-6f);
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-6f) << "the player starts from the neutral face";
  EXPECT_VEC3_NEAR(handle->targetLocalPosition, Vec3(0.6f, 0.0f, 0.0f));
}

TEST_F(BlendShapeGuideTest, ALinesProgressHasADeadZoneAroundItsTarget) {
  struct Case {
    float x;  // line units
    float progress;
  };
  // Progress is the distance to the target, less a dead zone of 0.1, then doubled. For 0.15 that
  // is (0.15 - 0.1) * 2 = 0.1 and for -0.3 it is (0.6 - 0.1) * 2 = 1. At 0.2 and 0.4 the handle is
  // on the edge of the zone and reports 0.
  const Case cases[] = {{0.3f, 0.0f}, {0.2f, 0.0f}, {0.4f, 0.0f}, {0.15f, 0.1f}, {-0.3f, 1.0f}, {0.5f, 0.2f}};
  face->setBlendShapeWeight("Smile", 60.0f);  // target 0.3
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  for (const Case& c : cases) {
    moveHandleTo({c.x * kLineLength, 0.0f, 0.0f});
    EXPECT_NEAR(line.getProgress(), c.progress, 1e-4f) << c.x;
  }
  line.targetX = -0.2f;
  moveHandleTo({0.3f * kLineLength, 0.0f, 0.0f});  // 0.4 beyond the dead zone
  EXPECT_NEAR(line.getProgress(), 0.8f, 1e-4f);
}

TEST_F(BlendShapeGuideTest, ALineWithOnlyAPositiveShapeNeverDeflectsBelowZero) {
  // An empty name leaves that side without a shape, shown by index -1. Both lines follow the same
  // handle, so one move compares the clamped line with the two-sided one.
  BlendShapeGuideLine& line = addLine("Grin", "Smile", "");
  BlendShapeGuideLine& full = addLine("Mouth", "Wide_Pos", "Wide_Neg");
  openAndSettle();
  EXPECT_EQ(line.negativeBlendShapeIndex, -1);
  moveHandleTo({-0.8f, 0.0f, 0.0f});
  EXPECT_NEAR(line.getRatio(), 0.0f, 1e-6f);
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-6f);
  EXPECT_NEAR(full.getRatio(), -0.8f, 1e-5f);
  // The box is shrunk to 0.65 and moved a quarter line towards the positive end.
  EXPECT_VEC3_NEAR(line.bounds.center, Vec3(0.5f, 0.0f, 0.0f));
  // 2.0 and 0.5 times 0.65 give 1.3 and 0.325. Around its centre at 0.5 the box runs from -0.15 to
  // 1.15 along x, so it still covers the neutral point.
  EXPECT_VEC3_NEAR(line.bounds.size(), Vec3(1.3f, 0.325f, 0.325f));
  EXPECT_VEC3_NEAR(full.bounds.center, Vec3(0.0f));
  EXPECT_VEC3_NEAR(full.bounds.size(), Vec3(2.0f, 0.5f, 0.5f));
}

TEST_F(BlendShapeGuideTest, ANameTheMeshLacksIsLoggedAndThatSideIsNeverWritten) {
  // The capture starts before the scene is opened, since the shape names are looked up then.
  engine::LogCapture log;
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Frown");
  openAndSettle();
  EXPECT_TRUE(log.contains("Unable to find blend shape: Frown for object: Face"));
  EXPECT_EQ(line.negativeBlendShapeIndex, -1);
  moveHandleTo({0.6f, 0.0f, 0.0f});
  EXPECT_NEAR(weight("Smile"), 60.0f, 1e-3f);
  // Moves towards the missing side: Smile drops to 0 and nothing else is written. The name is
  // still reported just once after both moves.
  moveHandleTo({-0.6f, 0.0f, 0.0f});
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-3f);
  EXPECT_EQ(log.count("Unable to find blend shape"), 1);
  EXPECT_FALSE(log.contains("blend shape index -1")) << "no write to the missing side";
}

TEST_F(BlendShapeGuideTest, AMeshWithoutAMapIsLoggedAndLeftAlone) {
  auto* loose = child("Loose").addComponent<engine::SkinnedMeshRenderer>();
  loose->sharedMesh = &mesh;
  loose->setBlendShapeWeight("Smile", 30.0f);
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  // Swapped in before opening, so the line works on the renderer that lacks a map from the start.
  line.skinnedMeshRenderer = loose;
  engine::LogCapture log;
  openAndSettle();
  moveHandleTo({0.8f, 0.0f, 0.0f});
  EXPECT_EQ(log.count("\"Loose\" has no BlendShapeMap"), 1);
  // The authored 30 survives the opening as well as the move: without a map the line neither
  // resets the weight nor drives it.
  EXPECT_NEAR(loose->getBlendShapeWeight("Smile"), 30.0f, 1e-6f);
  EXPECT_NEAR(line.getRatio(), 0.0f, 1e-6f) << "no side has a shape to deflect towards";
}

TEST_F(BlendShapeGuideTest, BaseNamesGivePosNegPairsOrOneCentredShape) {
  BlendShapeGuideLine& wide = addLine("Wide", "", "");
  // From the base name, opening fills in both sides by adding _Pos and _Neg. A centred line uses
  // the base name itself for both sides, so its two indices are equal.
  wide.blendShapeName = "Wide";
  BlendShapeGuideLine& blink = addLine("Blink", "", "");
  blink.blendShapeName = "Blink";
  blink.centered = true;
  // Turned a quarter round z, this line runs along y. The one handle can then drive both lines
  // independently.
  blink.transform().setLocalRotation(engine::math::fromEuler(0.0f, 0.0f, 90.0f));
  openAndSettle();
  EXPECT_EQ(wide.positionBlendShapeName, "Wide_Pos");
  EXPECT_EQ(wide.negativeBlendShapeName, "Wide_Neg");
  EXPECT_EQ(blink.positiveBlendShapeIndex, blink.negativeBlendShapeIndex);
  moveHandleTo({0.0f, -1.0f, 0.0f});
  EXPECT_NEAR(weight("Blink"), 100.0f, 1e-3f) << "one shape serves both sides";
  moveHandleTo({0.0f, 0.4f, 0.0f});
  EXPECT_NEAR(weight("Blink"), 40.0f, 1e-3f);
}

TEST_F(BlendShapeGuideTest, TheHandlesProgressRunsFromItsStartToTheTargetWithLeniency) {
  face->setBlendShapeWeight("Smile", 100.0f);  // target x 1.0
  addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  EXPECT_TRUE(handle->isInitialized());
  // The target lies 1.0 away and the leniency is 0.1, so the measured distance is 0.9. At x = 0.45
  // progress is (0.55 - 0.1) / 0.9 = 0.5.
  EXPECT_NEAR(handle->originalLocalDistanceFromTarget, 0.9f, 1e-5f);
  EXPECT_NEAR(handle->getProgress(), 1.0f, 1e-5f);
  moveHandleTo({0.45f, 0.0f, 0.0f});
  EXPECT_NEAR(handle->getProgress(), 0.5f, 1e-5f);
  moveHandleTo({0.95f, 0.0f, 0.0f});
  EXPECT_NEAR(handle->getProgress(), 0.0f, 1e-5f) << "within the leniency";
  EXPECT_FLOAT_EQ(handle->getGuidePointSpriteScaleForProgress(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(handle->getGuidePointSpriteScaleForProgress(0.0f), 0.9f);
  // The ease is applied to the finished fraction: 0.5 squared is 0.25 at the same place as before.
  handle->progressEase = engine::Ease::InQuad;
  moveHandleTo({0.45f, 0.0f, 0.0f});
  EXPECT_NEAR(handle->getProgress(), 0.25f, 1e-5f);
}

TEST_F(BlendShapeGuideTest, AHandleWithoutProgressLinesFallsBackAndReportsDoneFromTheStart) {
  // No line is left to give a target, so the start distance falls back to 0.25. Progress counts
  // down, so 0 means done.
  addLine("Mouth", "Smile", "Sad").ignoreProgress = true;
  openAndSettle();
  EXPECT_NEAR(handle->originalLocalDistanceFromTarget, 0.25f, 1e-6f) << "green-circle hints are on by default";
  EXPECT_NEAR(handle->getProgress(), 0.0f, 1e-6f);
}

TEST_F(BlendShapeGuideTest, TheHandleStaysInTheGrownBoxOfItsLines) {
  addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  // The line's own box of 2.0 by 0.5 by 0.5 is grown by half. Snapping clamps each axis to half
  // the grown size, 1.5 and 0.375, and leaves a point inside unchanged.
  EXPECT_VEC3_NEAR(handle->bounds.size(), Vec3(3.0f, 0.75f, 0.75f));
  EXPECT_VEC3_NEAR(handle->snapToBounds(Vec3(0.2f, 0.1f, 0.0f)), Vec3(0.2f, 0.1f, 0.0f));
  EXPECT_VEC3_NEAR(handle->snapToBounds(Vec3(4.0f, 1.0f, 0.0f)), Vec3(1.5f, 0.375f, 0.0f));
}

TEST_F(BlendShapeGuideTest, ATouchFartherThanHalfAUnitDoesNotGrabTheHandle) {
  addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  fingers().touchDown(0, pixelOf({0.6f, 0.0f, 0.0f}));
  stepFrames(1);
  EXPECT_FALSE(handle->isTouchDown);
  // The first finger has to lift, so that the next contact counts as a new touch and not as a drag
  // into reach.
  fingers().touchUp(0, pixelOf({0.6f, 0.0f, 0.0f}));
  stepFrames(1);
  fingers().touchDown(0, pixelOf({0.4f, 0.0f, 0.0f}));
  stepFrames(1);
  EXPECT_TRUE(handle->isTouchDown);
}

TEST_F(BlendShapeGuideTest, ShapesShownOnlyWhileHeldFadeInAndOutOverAQuarterSecond) {
  handle->onlyShowBlendShapesWhenTouchDown = true;
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  moveHandleTo({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-6f) << "hidden until held";
  fingers().touchDown(0, pixelOf({1.0f, 0.0f, 0.0f}));
  stepFrames(1);
  ASSERT_TRUE(handle->isTouchDown);
  // Still inside the quarter-second fade, so the weight must be between its ends although the
  // handle does not move. The 0.2 s that follow complete the fade.
  stepSeconds(0.1f);
  EXPECT_GT(weight("Smile"), 0.0f);
  EXPECT_LT(weight("Smile"), 100.0f) << "the still handle's weight follows the fade";
  stepSeconds(0.2f);
  EXPECT_NEAR(weight("Smile"), 100.0f, 1e-3f);
  fingers().touchUp(0, pixelOf({1.0f, 0.0f, 0.0f}));
  stepFrames(1);
  stepSeconds(0.3f);
  EXPECT_NEAR(line.getBlendShapeScale(), 0.0f, 1e-6f);
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-3f);
}

TEST_F(BlendShapeGuideTest, AutocompletionGlidesOntoTheTargetOnceAndSwitchesThePlaneOff) {
  face->setBlendShapeWeight("Smile", 80.0f);
  face->setBlendShapeWeight("Blink", 50.0f);
  addLine("Mouth", "Smile", "Sad");
  BlendShapeGuideLine& blink = addLine("Blink", "Blink", "Blink");
  blink.centered = true;
  // This line is left out of the progress, but the next flag still makes autocompletion include
  // its target.
  blink.ignoreProgress = true;
  blink.forceIncludeInAutocomplete = true;
  blink.transform().setLocalRotation(engine::math::fromEuler(0.0f, 0.0f, 90.0f));
  openAndSettle();
  EXPECT_TRUE(handle->autocomplete(0.25f));
  stepSeconds(0.5f);
  // Each line supplies one axis: Smile at 80 gives x = 0.8 and Blink at 50 gives y = 0.5 along the
  // turned line.
  EXPECT_VEC3_NEAR(handle->controlPoint->localPosition(), Vec3(0.8f, 0.5f, 0.0f));
  EXPECT_NEAR(weight("Smile"), 80.0f, 1e-3f);
  EXPECT_NEAR(weight("Blink"), 50.0f, 1e-3f);
  EXPECT_FALSE(plane->enabled());
  // The plane is switched on and the handle moved back by hand, so a second glide would show. The
  // call still returns true, but the handle stays at 0.
  plane->setEnabled(true);
  handle->controlPoint->setLocalPosition(Vec3(0.0f));
  EXPECT_TRUE(handle->autocomplete(0.25f)) << "true, but one-way";
  stepSeconds(0.5f);
  EXPECT_VEC3_NEAR(handle->controlPoint->localPosition(), Vec3(0.0f));
}

TEST_F(BlendShapeGuideTest, AHiddenLineSyncsItsHandleAtFullScale) {
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  openAndSettle();
  line.setBlendShapeScale(0.0f);
  face->setBlendShapeWeight("Sad", 40.0f);
  // Sad at 40 puts the handle at -0.4, as at full scale. The blend-shape scale is still 0 here,
  // and dividing the weight by it would give no usable position.
  line.syncControlPointWithBlendShapeValue();
  EXPECT_VEC3_NEAR(handle->controlPoint->position(), Vec3(-0.4f, 0.0f, 0.0f));
  EXPECT_NEAR(line.transformBlendShapeWeightToRatio(50.0f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace vandoly
