// The posing level: one touch keeps only the nearest guide point, the first
// frames without IK, its switches and its finish.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ik/BipedIK.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/LevelCompletionAction.h"
#include "game/flow/LevelCompletionHandler.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKLevel.h"
#include "game/posing/SetCancelOverlapingGuidePoints.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/PlayerCharacter.h"  // completes the player reference of the step level
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Builds a level with guide points on one touch plane and drives it through simulated fingers, so
// touches pass through the plane before they reach the points.
class IKLevelTest : public testing::PosingFixture {
 protected:
  // Guide points at the given x on one plane through the origin.
  void addPoints(std::initializer_list<float> xs, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& planeObject = child("Plane", parent);
    planeObject.addComponent<TouchPlane>();
    for (float x : xs) {
      // Points are children of the plane object, which ties them to its touches. They also inherit
      // `parent`, which lets a test place them inside a group.
      engine::SceneObject& o = child("Point", &planeObject);
      o.transform().setPosition({x, 0, 0});
      points.push_back(o.addComponent<GuidePoint>());
    }
  }
  // Lands on the origin, waits for the arbitration, then drags up by 1.
  void touchAndDragUp() {
    fingers().touchDown(0, pixelOf({0, 0, 0}));
    // Arbitration needs these frames; a move sent sooner could still drive points that are about
    // to lose the touch.
    stepFrames(3);
    fingers().touchMove(0, pixelOf({0, 1, 0}));
    stepFrames(1);
    fingers().touchMove(0, pixelOf({0, 1.001f, 0}));
    stepFrames(1);
  }
  // Points start at y = 0, so the height of the control point is the distance it was raised.
  float raisedBy(int i) const { return points[i]->controlPoint->position().y; }

  std::vector<GuidePoint*> points;
};

TEST_F(IKLevelTest, OnlyTheGuidePointNearestTheFingerKeepsItAfterThePhysicsStep) {
  makeLevel<IKLevel>();
  // The nearest point is added last, so keeping simply the first one would fail the test.
  addPoints({3, 1});
  open();
  stepFrames(1);
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(1);
  EXPECT_TRUE(points[0]->isTouchDown);  // every point of the plane takes it at first
  EXPECT_TRUE(points[1]->isTouchDown);
  stepFrames(2);
  EXPECT_FALSE(points[0]->isTouchDown);
  EXPECT_TRUE(points[1]->isTouchDown);

  fingers().touchMove(0, pixelOf({0, 1, 0}));
  stepFrames(1);
  fingers().touchMove(0, pixelOf({0, 1.001f, 0}));
  stepFrames(1);
  EXPECT_NEAR(raisedBy(1), 1.0f, 1e-3f);
  // The losing point stays exactly where it was, although it briefly held the touch.
  EXPECT_FLOAT_EQ(raisedBy(0), 0.0f);

  fingers().touchUp(0);  // the next touch-down takes both again
  stepFrames(1);
  // Landing on the earlier loser shows that losing one touch does not shut a point out of the
  // next.
  fingers().touchDown(0, pixelOf({3, 0, 0}));
  stepFrames(1);
  EXPECT_TRUE(points[0]->isTouchDown);
}

TEST_F(IKLevelTest, EqualDistancesKeepTheEarlierPoint) {
  makeLevel<IKLevel>();
  // Index order alone breaks the tie, so the point at index 0 must win.
  addPoints({2, 2});  // exactly equal
  open();
  stepFrames(1);
  touchAndDragUp();
  EXPECT_NEAR(raisedBy(0), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(raisedBy(1), 0.0f);
}

TEST_F(IKLevelTest, WithTheOffsetSwitchTheFingerDrivesThePlaneFromTheWinnersControlPoint) {
  // The in-memory store must be in place before the flag is switched on, so the setting touches no
  // stored preferences. It is closed at the end of the test.
  engine::Preferences::use(engine::PreferenceStore::inMemory());
  makeObject("Flags").addComponent<FeatureFlagsV2>()->offsetTouchScreenPosToGuidePoint.setEnabled(true);
  makeLevel<IKLevel>();
  addPoints({3, 1});
  open();
  stepFrames(1);
  fingers().touchDown(0, pixelOf({0, 0, 0}));
  stepFrames(3);
  const TouchPlane& plane = *points[1]->touchPlane;
  // The finger lands at x = 0 and the winner sits at x = 1, so the offset is one world unit, and
  // on screen the pixel distance between those two places.
  EXPECT_NEAR(plane.startTouchScreenPositionOffset.x, pixelOf({1, 0, 0}).x - pixelOf({0, 0, 0}).x, 0.01f);
  EXPECT_VEC3_WITHIN(plane.startTouchWorldPositionOffset, Vec3(1, 0, 0), 1e-3f);
  engine::Preferences::close();
}

TEST_F(IKLevelTest, WithoutArbitrationEveryTouchedPointFollows) {
  IKLevel& level = makeLevel<IKLevel>();
  addPoints({3, 1});
  engine::SceneObject& switcher = child("Switch");
  switcher.addComponent<SetCancelOverlapingGuidePoints>()->cancelOverlappingGuide = false;
  open();
  // No frame has been stepped yet, so the switch must have taken effect while the level was
  // opening.
  EXPECT_FALSE(level.cancelOverlappingGuide);
  stepFrames(1);
  touchAndDragUp();
  EXPECT_NEAR(raisedBy(0), 1.0f, 1e-3f);
  EXPECT_NEAR(raisedBy(1), 1.0f, 1e-3f);
}

TEST_F(IKLevelTest, TheSwitchOutsideAPosingLevelDoesNothing) {
  makeLevel<Level>();
  // Covers two cases: a switch under a level of another type, and one under no level at all.
  child("Switch").addComponent<SetCancelOverlapingGuidePoints>();
  engine::SceneObject& alone = makeObject("Alone");
  alone.addComponent<SetCancelOverlapingGuidePoints>();
  open();
  stepFrames(1);
  EXPECT_FALSE(log.contains("error"));
}

TEST_F(IKLevelTest, AGuidePointGroupArbitratesItsOwnPointsEvenWhenTheLevelDoesNot) {
  StepRunnerLevel& level = makeLevel<StepRunnerLevel>();
  level.cancelOverlappingGuide = false;
  engine::SceneObject& group = child("Generated");
  group.addComponent<CancelOverlapingGuidePoints>();
  // The points must be created under the group, since its component arbitrates only its own. With
  // the level's arbitration off, a single winner can come only from the group.
  addPoints({3, 1}, &group);
  open();
  stepFrames(1);
  touchAndDragUp();
  EXPECT_FLOAT_EQ(raisedBy(0), 0.0f);
  EXPECT_NEAR(raisedBy(1), 1.0f, 1e-3f);
}

TEST_F(IKLevelTest, TheGuidePointsAreCollectedOnCreationAndAgainWhenAnnounced) {
  IKLevel& level = makeLevel<IKLevel>();
  addPoints({1});
  open();
  ASSERT_EQ(level.guidePoints.size(), 1u);
  addPoints({2});
  EXPECT_EQ(level.guidePoints.size(), 1u);  // not announced
  // Points added after opening join the level's list only through this call, so code that creates
  // points later has to make it.
  level.updateGuidePoints();
  EXPECT_EQ(level.guidePoints.size(), 2u);
}

TEST_F(IKLevelTest, CharactersShowThePureAnimationForTheFirstTwoFrames) {
  makeLevel<IKLevel>();
  auto* ik = child("Character").addComponent<engine::BipedIK>();
  // The weight is set before opening. The level shows 0 in the meantime and has to bring back this
  // value, not a default of 1.
  ik->setPositionWeight(0.7f);
  open();
  EXPECT_FLOAT_EQ(ik->positionWeight(), 0.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(ik->positionWeight(), 0.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(ik->positionWeight(), 0.7f);
}

// Remembers the level it was handed; null means the handler was never called.
class RecordingCompletion : public LevelCompletionHandler {
 public:
  void handleCompletion(Level& level) override { completed = &level; }
  Level* completed = nullptr;
};

class RecordingAction : public LevelCompletionAction {
 public:
  engine::Routine doHandleLevelFinished(Level&) override {
    // The routine counts and ends without waiting for a frame, so tests can read `runs` right
    // after the finishing call.
    ++runs;
    co_return;
  }
  int runs = 0;
};

TEST_F(IKLevelTest, FinishingRunsTheCompletionActionsThenHandsOverToTheHandler) {
  IKLevel& level = makeLevel<IKLevel>();
  auto* action = levelObject->addComponent<RecordingAction>();
  auto* handler = levelObject->addComponent<RecordingCompletion>();
  open();
  stepFrames(1);
  level.setTransitioningToFinish(true);
  // The level already counts as finished once the transition is set, and the finishing call below
  // still succeeds.
  EXPECT_TRUE(level.isFinished());
  EXPECT_TRUE(level.finishLevelWithSuccess());
  EXPECT_EQ(action->runs, 1);
  EXPECT_EQ(handler->completed, &level);
  // A second finish is refused and runs no action again, so completion effects cannot happen
  // twice.
  EXPECT_FALSE(level.finishLevelWithSuccess());
  EXPECT_EQ(action->runs, 1);
}

TEST_F(IKLevelTest, AFailureRunsTheCompletionActionsButIsNotHandedOverAsACompletion) {
  IKLevel& level = makeLevel<IKLevel>();
  auto* action = levelObject->addComponent<RecordingAction>();
  auto* handler = levelObject->addComponent<RecordingCompletion>();
  open();
  stepFrames(1);
  EXPECT_TRUE(level.finishLevelWithFailure());
  EXPECT_EQ(action->runs, 1);
  // Both outcomes share the completion actions; only a success reaches the handler.
  EXPECT_EQ(handler->completed, nullptr);
}

}  // namespace
}  // namespace vandoly
