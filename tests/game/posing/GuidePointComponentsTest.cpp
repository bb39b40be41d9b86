// The small components that change how a guide point behaves at chosen
// moments.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/posing/AutocompleteGuidePoint.h"
#include "game/posing/ChangeGuidePointRotation.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/MoveGuideControlPointConstantly.h"
#include "game/posing/SetGuidePointTouchPaused.h"
#include "game/posing/SetTouchScaleForAllGuidePoints.h"
#include "game/posing/TouchPlane.h"
#include "game/posing/TriggerEventOnGuidePointAutocompleted.h"
#include "game/posing/TriggerEventOnGuidePointTouch.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Builds a level with one touch plane and one guide point below it, and leaves opening to the
// tests so that each can add and set up its components first. The fixture never assigns
// point->controlPoint, so the tests reach for it only after open().
class GuidePointComponentsTest : public testing::PosingFixture {
 protected:
  GuidePointComponentsTest() {
    makeLevel();
    engine::SceneObject& plane = child("Plane");
    plane.addComponent<TouchPlane>();
    point = child("Point", &plane).addComponent<GuidePoint>();
  }

  // Every component gets a child object of its own, so two of the same type can watch one point,
  // as the touch trigger test needs. C must have a guidePoint member, which is set only after the
  // component has been added.
  template <typename C>
  C& add() {
    C* c = child("Component").template addComponent<C>();
    c->guidePoint = point;
    return *c;
  }

  GuidePoint* point = nullptr;
};

// Nine frames are too few and eleven are enough, which brackets the tenth without depending on
// where in a frame the count starts.
TEST_F(GuidePointComponentsTest, AHeldPointStillCompletesAfterTenFramesWhenAllowed) {
  auto& autocompleter = add<AutocompleteGuidePoint>();
  autocompleter.afterShortDelay = false;
  open();
  point->isTouchDown = true;
  stepFrames(9);
  EXPECT_FALSE(point->autocompleted);
  stepFrames(2);
  EXPECT_TRUE(point->autocompleted);
}

TEST_F(GuidePointComponentsTest, ACompletionFiresItsListenersOnce) {
  auto& trigger = add<TriggerEventOnGuidePointAutocompleted>();
  int fired = 0;
  trigger.listeners.add([&fired] { ++fired; });
  open();
  stepFrames(2);
  EXPECT_EQ(fired, 0);
  point->autocompleted = true;
  // The flag stays true for all three frames, so a count of 1 shows that the trigger reacts to the
  // change and not to the state.
  stepFrames(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(GuidePointComponentsTest, TouchTriggerFiresOnTheLiftOnlyAndTheDelayedOneIgnoresACancelledTouch) {
  auto& immediate = add<TriggerEventOnGuidePointTouch>();
  immediate.notifyOnTouchUp = true;
  auto& delayed = add<TriggerEventOnGuidePointTouch>();
  delayed.notifyOnTouchUp = true;
  delayed.notifyOnTouchDown = true;
  delayed.delayToEnsureItWasntCancelled = true;
  int lifts = 0;
  int delayedCalls = 0;
  immediate.listeners.add([&lifts] { ++lifts; });
  delayed.listeners.add([&delayedCalls] { ++delayedCalls; });
  open();
  stepFrames(1);

  point->isTouchDown = true;
  stepFrames(2);
  EXPECT_EQ(lifts, 0);
  // A cancelled touch still counts as a lift for the immediate trigger, while the delayed one has
  // reported nothing even half a second later.
  point->cancelTouch();  // the arbitration took it away at once
  stepFrames(2);
  EXPECT_EQ(lifts, 1);
  stepSeconds(0.5f);
  EXPECT_EQ(delayedCalls, 0);

  // This touch is held past the delay, so the delayed trigger reports it once. The count of lifts
  // stays at 1 because the immediate trigger was not asked about touch downs.
  point->isTouchDown = true;
  stepSeconds(0.5f);
  EXPECT_EQ(delayedCalls, 1);
  EXPECT_EQ(lifts, 1);
}

TEST_F(GuidePointComponentsTest, PausingCancelsTheTouchAndTheDriftWaitsForTheFinger) {
  auto& pauser = *child("Pauser").addComponent<SetGuidePointTouchPaused>();
  // The pauser has to be inactive when the level opens, because activating it is what pauses the
  // point.
  pauser.object().setActive(false);
  pauser.guidePoints = {point};
  auto& drift = add<MoveGuideControlPointConstantly>();
  drift.moveDelta = {1, 0, 0};
  open();
  stepFrames(1);
  point->isTouchDown = true;
  const engine::Vec3 held = point->controlPoint->position();
  stepSeconds(0.5f);
  EXPECT_VEC3_NEAR(point->controlPoint->position(), held);
  // The pause and the cancelled touch are checked without stepping a frame, so both must happen
  // within the activation itself.
  pauser.object().setActive(true);
  EXPECT_TRUE(point->isTouchPaused);
  EXPECT_FALSE(point->isTouchDown);
  // The drift is a rate per second: one second at a moveDelta of 1 moves the control point by
  // about 1, and the tolerance absorbs a few frames of error.
  stepSeconds(1.0f);
  EXPECT_NEAR(point->controlPoint->position().x - held.x, 1.0f, 0.05f);
}

TEST_F(GuidePointComponentsTest, TouchScaleReachesEveryPlaneButTheOnesSlowedInTheEditor) {
  engine::SceneObject& slowObject = child("Slow Plane");
  auto* slow = slowObject.addComponent<TouchPlane>();
  slow->movementScale = 0.5f;
  // The slow plane has a guide point too, so it keeps its 0.5 because that scale was set
  // beforehand and not for want of a point.
  engine::SceneObject& hidden = child("Hidden Point", &slowObject);
  hidden.addComponent<GuidePoint>();
  auto& scaler = *child("Scaler").addComponent<SetTouchScaleForAllGuidePoints>();
  scaler.touchMovementScale = 2.0f;
  open();
  stepFrames(6);
  EXPECT_FLOAT_EQ(point->findTouchPlane()->movementScale, 2.0f);
  EXPECT_FLOAT_EQ(slow->movementScale, 0.5f);
}

TEST_F(GuidePointComponentsTest, TurningThePointLeavesItsControlPointInPlace) {
  point->transform().setPosition({1, 0, 0});
  auto& turner = add<ChangeGuidePointRotation>();
  const engine::Quat quarter = engine::math::angleAxis(90.0f, {0, 1, 0});
  turner.transform().setRotation(quarter);
  open();
  // The control point stands at 1 + 1 = 2 on the x axis. If it followed the quarter turn it would
  // swing round to x = 1, so the unchanged position shows that the turn is compensated.
  point->controlPoint->setLocalPosition({1, 0, 0});
  stepFrames(1);
  EXPECT_VEC3_WITHIN(point->transform().rotation() * engine::Vec3(0, 0, 1), quarter * engine::Vec3(0, 0, 1), 1e-4f);
  EXPECT_VEC3_WITHIN(point->controlPoint->position(), engine::Vec3(2, 0, 0), 1e-4f);
}

}  // namespace
}  // namespace vandoly
