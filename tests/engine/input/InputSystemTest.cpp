/*
 * Drives the input system by direct calls and reads the outcome through Input, the way game code
 * sees it. Calls only queue events; a stepped frame applies them, so each test queues, steps and
 * then looks. Phases and button or key edges last one frame, which is why the number of frames
 * stepped matters in these tests.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class InputSystemTest : public testing::WorldTest {
 protected:
  // The base class is built before this member, so world already exists when the reference is
  // bound.
  InputSystem& input = world.system<InputSystem>();

  // Searches by finger id, because the index used by getTouch follows landing order and need not
  // equal the id. Gives null when the finger is not listed. Ask again after each step instead of
  // keeping the pointer.
  const Touch* touch(int finger) const {
    for (const Touch& t : Input::touches())
      if (t.fingerId == finger) return &t;
    return nullptr;
  }
};

TEST_F(InputSystemTest, FingerGoesThroughBeganMovedStationaryEndedAndLeaves) {
  input.touchDown(0, {100, 200});
  stepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 200));

  input.touchMove(0, {103, 204});
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(3, 4));

  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(0, 0));

  input.touchUp(0, {110, 210});
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(110, 210));

  // The ended touch stays listed for one frame so its lift can be seen, and leaves on the next.
  stepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::getTouch(0), std::out_of_range);
}

TEST_F(InputSystemTest, MovesWithinOneFrameMergeAndAMoveToTheSamePixelStillReportsMoved) {
  input.touchDown(0, {0, 0});
  stepFrames(1);
  input.touchMove(0, {5, 0});
  input.touchMove(0, {8, 6});
  stepFrames(1);
  EXPECT_EQ(touch(0)->position, Vec2(8, 6));
  // The delta is measured from the position of the previous frame, (0, 0), not from the first of
  // the two moves, which would give (3, 6).
  EXPECT_EQ(touch(0)->deltaPosition, Vec2(8, 6));

  input.touchMove(0, {8, 6});
  stepFrames(1);
  // The phase follows from a move having arrived, not from the distance covered.
  EXPECT_EQ(touch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(touch(0)->deltaPosition, Vec2(0, 0));
}

TEST_F(InputSystemTest, DownMoveAndUpQueuedTogetherSpreadOverFramesSoEachIsSeen) {
  input.touchDown(0, {0, 0});
  input.touchMove(0, {3, 4});
  // Given no position, the lift happens where the finger last was, here (3, 4).
  input.touchUp(0);
  input.touchDown(1, {50, 50});  // another finger is not held back

  stepFrames(1);
  // Finger 0's move and lift wait a frame; applied at once, they would hide the Began phase.
  EXPECT_EQ(touch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(touch(0)->position, Vec2(0, 0));
  EXPECT_EQ(touch(1)->phase, TouchPhase::Began);

  stepFrames(1);
  EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);  // the move and the lift in one frame
  EXPECT_EQ(touch(0)->position, Vec2(3, 4));
  EXPECT_FALSE(input.hasPendingInput());
}

TEST_F(InputSystemTest, CancelledFingerLeavesTheListLikeAnEndedOne) {
  input.touchDown(2, {10, 10});
  stepFrames(1);
  input.touchCancel(2);
  stepFrames(1);
  EXPECT_EQ(touch(2)->phase, TouchPhase::Canceled);
  stepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  Input::setMultiTouchEnabled(false);
  input.touchDown(0, {0, 0});
  stepFrames(1);
  input.touchDown(1, {500, 500});
  stepFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);

  input.touchUp(0);
  input.touchMove(1, {510, 500});  // finger 1 is still ignored: it landed while 0 was down
  // The first frame reports finger 0 as Ended and the second removes it. The count of zero then
  // shows that finger 1 was not taken up when the other left.
  stepFrames(2);
  EXPECT_EQ(Input::touchCount(), 0);

  // The lift ends the ignoring, so the next landing of finger 1 counts as a new touch.
  input.touchUp(1);
  stepFrames(1);
  input.touchDown(1, {20, 20});
  stepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
}

TEST_F(InputSystemTest, WithMultiTouchOnEveryFingerIsListedInLandingOrder) {
  input.touchDown(3, {0, 0});
  input.touchDown(1, {9, 9});
  stepFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).fingerId, 3);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
}

TEST_F(InputSystemTest, FirstTouchPressesTheSimulatedMouseButtonOnlyWhileSimulationIsOn) {
  input.touchDown(0, {40, 60});
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(40, 60));
  // A simulated press does not count as a mouse being present.
  EXPECT_FALSE(input.hasMouseDevice());

  stepFrames(1);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));

  input.touchUp(0);
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  // On the frame of the release the button already reads as not held; keys behave alike.
  EXPECT_FALSE(Input::getMouseButton(0));
  stepFrames(1);
  EXPECT_EQ(Input::mousePosition(), Vec2(40, 60));  // the pointer stays where the finger left

  Input::setSimulateMouseWithTouches(false);
  input.touchDown(0, {1, 1});
  stepFrames(1);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputSystemTest, RealMouseButtonsHaveEdgesAndMarkTheDevicePresent) {
  input.mouseDown(1, {300, 400});
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  EXPECT_TRUE(input.hasMouseDevice());
  EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
  input.mouseMove({310, 420});
  input.mouseUp(1);
  // The move and the release are applied in the same frame, so the button goes up at the new
  // position.
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(1));
  EXPECT_EQ(Input::mousePosition(), Vec2(310, 420));
  EXPECT_FALSE(Input::getMouseButton(7));  // no such button
}

TEST_F(InputSystemTest, KeyPressIsDownOneFrameAndUpTheNext) {
  // One call queues both the down and the up, and the up is held until the following frame.
  input.keyPress(KeyCode::Return);
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::getKey(KeyCode::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Return));
  stepFrames(1);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::getKey(KeyCode::Return));
  stepFrames(1);
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputSystemTest, HeldKeyStaysDownWithoutRepeatingItsEdge) {
  input.keyDown(KeyCode::RightShift);
  // A second down on a key already held adds nothing.
  input.keyDown(KeyCode::RightShift);
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::RightShift));
  stepFrames(3);
  EXPECT_TRUE(Input::getKey(KeyCode::RightShift));
  EXPECT_FALSE(Input::getKeyDown(KeyCode::RightShift));
}

TEST_F(InputSystemTest, TypedTextLastsOneFrame) {
  input.typeText("ab");
  input.typeText("c");
  stepFrames(1);
  // Texts queued before the same frame are joined in the order of the calls.
  EXPECT_EQ(Input::inputString(), "abc");
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "");
}

// A plain TEST instead of the fixture, so it makes no world; the static queries must still answer
// with zero, false and the origin.
TEST(InputWithoutWorld, AnswersNothing) {
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getKey(KeyCode::A));
  EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
