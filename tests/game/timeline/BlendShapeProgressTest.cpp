// The blend-shape measurements: the mean progress of the level's handles,
// the accumulated movement of its lines, and the trigger on one line's
// deflection window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "game/timeline/BlendShapeAccumulatedMovementProgressProvider.h"
#include "game/timeline/BlendShapeCutScene.h"
#include "game/timeline/BlendShapeProgressProvider.h"
#include "game/timeline/BlendShapeProgressTrigger.h"
#include "tests/game/posing/BlendShapeScene.h"

namespace vandoly {
namespace {

class BlendShapeProgressTest : public testing::BlendShapeScene {
 protected:
  // Adds the component and returns a reference to it, so a test can set its fields before the
  // level opens.
  template <typename T>
  T& measure() {
    return *child("Measure").addComponent<T>();
  }
};

TEST_F(BlendShapeProgressTest, TheMeanOfTheHandlesOrOneWithoutAny) {
  face->setBlendShapeWeight("Smile", 100.0f);
  addLine("Mouth", "Smile", "Sad");
  auto& mean = measure<BlendShapeProgressProvider>();
  openAndSettle();
  // The line's one handle is the only point. Smile is already at its full weight, so the handle
  // rests at progress 1.
  ASSERT_EQ(mean.points.size(), 1u);
  EXPECT_NEAR(mean.getProgress(), 1.0f, 1e-5f);
  moveHandleTo({0.45f, 0.0f, 0.0f});
  EXPECT_NEAR(mean.getProgress(), 0.5f, 1e-5f);
  // lastProgress holds the result of the latest getProgress call.
  EXPECT_NEAR(mean.lastProgress, 0.5f, 1e-5f);

  handle->object().setActive(false);
  handle->ignoreProgress = true;
  // The level is open, so a new provider gathers its points at once. The handle is switched off
  // and ignores progress, so it is not taken, and a mean over nothing reads as 1.
  auto& none = measure<BlendShapeProgressProvider>();
  EXPECT_TRUE(none.points.empty());
  EXPECT_FLOAT_EQ(none.getProgress(), 1.0f);
}

TEST_F(BlendShapeProgressTest, AccumulatedMovementCountsBothWaysOncePerChange) {
  face->setBlendShapeWeight("Smile", 100.0f);  // target x 1.0: progress 1 at rest
  addLine("Mouth", "Smile", "Sad");
  auto& moved = measure<BlendShapeAccumulatedMovementProgressProvider>();
  // The result is 1 minus the movement divided by this target: 0.8 / 2 leaves 0.6, 1.6 / 2 leaves
  // 0.2, and 2.4 / 2 gives -0.2. Movement adds up in both directions and the result has no lower
  // limit.
  moved.targetAccumulateProgress = 2.0f;
  openAndSettle();
  EXPECT_FLOAT_EQ(moved.getProgress(), 1.0f) << "nothing moved yet";
  moveHandleTo({0.8f, 0.0f, 0.0f});  // line progress 1 → 0.2
  EXPECT_NEAR(moved.getProgress(), 0.6f, 1e-5f);
  EXPECT_NEAR(moved.getProgress(), 0.6f, 1e-5f) << "a second read in the frame adds nothing";
  moveHandleTo({0.0f, 0.0f, 0.0f});  // and back: 1.6 in all
  EXPECT_NEAR(moved.getProgress(), 0.2f, 1e-5f);
  moveHandleTo({0.8f, 0.0f, 0.0f});
  EXPECT_NEAR(moved.getProgress(), -0.2f, 1e-5f) << "keeps falling past the target";
}

TEST_F(BlendShapeProgressTest, TheHandleShowsTheWigglingOfItsCutScenesMovementProvider) {
  face->setBlendShapeWeight("Smile", 100.0f);
  addLine("Mouth", "Smile", "Sad");
  auto& moved = measure<BlendShapeAccumulatedMovementProgressProvider>();
  moved.targetAccumulateProgress = 2.0f;
  auto* cut = child("Wiggle").addComponent<BlendShapeCutScene>();
  // Linked before the level opens; by the time it has settled, the handle has taken over the
  // provider and allows the hints.
  cut->progressProvider = &moved;
  openAndSettle();
  EXPECT_EQ(handle->progressProvider.get(), &moved);
  EXPECT_TRUE(handle->allowGreenCircleHints);
  moveHandleTo({0.8f, 0.0f, 0.0f});
  // The handle reports 1 - 0.8 / 2 = 0.6, where the line's own progress at this place is 0.2.
  EXPECT_NEAR(handle->getProgress(), 0.6f, 1e-5f) << "the wiggling is the handle's progress";
}

TEST_F(BlendShapeProgressTest, AMovementTargetOfZeroOrLessReportsOneAndIsLoggedOnce) {
  for (float target : {0.0f, -1.0f}) {
    face->setBlendShapeWeight("Smile", 100.0f);
    // The capture exists before the provider does, so a message logged while that starts is
    // counted. Each pass has its own capture, which makes the expected count 1 per target.
    engine::LogCapture log;
    auto& moved = measure<BlendShapeAccumulatedMovementProgressProvider>();
    moved.targetAccumulateProgress = target;
    // The line is added and the level opened in the first pass only; the second adds its provider
    // to a level already running.
    if (!levelObject->activeSelf()) {
      addLine("Mouth", "Smile", "Sad");
      openAndSettle();
    }
    // Gives a provider added to the open level a frame to start before the handle moves.
    stepFrames(1);
    moveHandleTo({0.8f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(moved.getProgress(), 1.0f) << target;
    // Besides being a second movement, this brings the handle back to rest for the next pass.
    moveHandleTo({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(moved.getProgress(), 1.0f) << target;
    EXPECT_EQ(log.count("targetAccumulateProgress must be above 0"), 1) << target;
  }
}

TEST_F(BlendShapeProgressTest, TheTriggerReportsEntryAndExitOfTheWindowOnly) {
  BlendShapeGuideLine& line = addLine("Mouth", "Smile", "Sad");
  auto& trigger = measure<BlendShapeProgressTrigger>();
  trigger.blendShapeGuide = &line;
  trigger.progress = 0.5f;
  trigger.variance = 0.1f;
  std::vector<bool> heard;
  openAndSettle();
  // Added after the level has settled, so the list holds only what the moves below cause.
  trigger.listeners.add([&heard](bool v) { heard.push_back(v); });
  struct Step {
    float ratio;
    bool inRange;
  };
  // The window is 0.5 plus or minus 0.1 with both ends included. 0.6 stays inside and 0.39 stays
  // outside, so neither is reported, and five moves give three reports: in, out, in.
  const Step steps[] = {{0.4f, true}, {0.6f, true}, {0.61f, false}, {0.39f, false}, {0.5f, true}};
  for (const Step& s : steps) {
    moveHandleTo({s.ratio, 0.0f, 0.0f});  // ratio = world x on a 2-unit line
    stepFrames(1);
    EXPECT_EQ(trigger.isInRange(), s.inRange) << s.ratio;
  }
  stepFrames(5);  // a still line reports nothing
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace vandoly
