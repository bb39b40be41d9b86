// The rewind hint and the two gestures it listens to, tapped and swiped
// through the input path and the canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/posing/DetectDoubleTouch.h"
#include "game/posing/DetectHorizontalSwipe.h"
#include "game/ui/DoubleTapRightSide.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// Drives gestures as touches through the input system, so they pass the event system and canvas
// before reaching the component under test.
class RewindHintTest : public engine::testing::WorldTest {
 protected:
  RewindHintTest() : input(world.system<engine::InputSystem>()) {
    engine::Screen::reset();
    world.system<engine::EventSystem>();
    canvas = makeObject("Canvas").addComponent<engine::Canvas>();
  }
  ~RewindHintTest() override { engine::Screen::reset(); }

  // A tap target over the whole canvas carrying `T`.
  template <typename T>
  T& tapTarget(const std::string& name) {
    // The target is returned inactive: the caller adds its listeners and references first, then
    // activates it and steps a frame.
    engine::SceneObject& o = makeObject(name, &canvas->object());
    o.setActive(false);
    engine::RectTransform& r = engine::RectTransform::of(o);
    // Anchors at opposite corners with no size delta make the target exactly as large as the
    // canvas, so a touch anywhere on it hits.
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setSizeDelta({0, 0});
    o.addComponent<engine::Image>();
    T& t = *o.addComponent<T>();
    return t;
  }
  // Takes framesHeld + 1 frames, two by default; the double-tap timing below subtracts them.
  void tap(engine::Vec2 at, int framesHeld = 1) {
    input.touchDown(0, at);
    stepFrames(framesHeld);
    input.touchUp(0, at);
    stepFrames(1);
  }
  // Down, move and release fall in separate frames, so the detector sees the motion before the
  // touch ends.
  void swipe(engine::Vec2 from, float dx) {
    input.touchDown(0, from);
    stepFrames(1);
    input.touchMove(0, from + engine::Vec2{dx, 0.0f});
    stepFrames(1);
    input.touchUp(0, from + engine::Vec2{dx, 0.0f});
    stepFrames(1);
  }
  DoubleTapRightSide& hint() {
    auto& h = tapTarget<DoubleTapRightSide>("Hint");
    auto& bg = makeObject("BgCircle", &h.object());
    h.bgCircle = bg.addComponent<engine::CircleShape>();
    // Counts how often the hint asks to resume, whichever gesture or timeout caused it.
    h.OnDoubleTap.add([this] { ++resumes; });
    h.object().setActive(true);
    stepFrames(1);
    return h;
  }

  engine::InputSystem& input;
  engine::Canvas* canvas = nullptr;
  int resumes = 0;
  // At 900 of 1080 across and 960 of 1920 up: in the right half, at mid height.
  const engine::Vec2 right{900.0f, 960.0f};
};

TEST_F(RewindHintTest, ADoubleTapAndASwipeInQuickSuccessionResumeOnce) {
  // The reference turns empty once the object is destroyed, which is how the closing is observed;
  // a plain pointer would dangle.
  engine::Ref<engine::SceneObject> hintObject = &hint().object();
  tap(right);
  stepFrames(3);
  tap(right);
  EXPECT_EQ(resumes, 1);
  swipe(right, -200.0f);
  EXPECT_EQ(resumes, 1);
  stepSeconds(DoubleTapRightSide::kShrinkSeconds + 0.1f);
  EXPECT_FALSE(hintObject) << "it closes after the first";
}

TEST_F(RewindHintTest, WithoutInputItResumesByItselfAndCloses) {
  DoubleTapRightSide& h = hint();
  const float h2 = 2.0f * engine::RectTransform::of(*canvas).rect().height;
  // Stops 0.1 s short of the self-trigger, and the next step ends 0.1 s past it, which brackets
  // the moment from both sides.
  stepSeconds(DoubleTapRightSide::kSelfTriggerSeconds - 0.1f);
  EXPECT_EQ(resumes, 0);
  EXPECT_NEAR(engine::RectTransform::of(*h.bgCircle).sizeDelta().x, h2, 1.0f) << "grown over 2 s";
  stepSeconds(0.2f);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(h.triggered);
  engine::Ref<engine::SceneObject> hintObject = &h.object();
  stepSeconds(DoubleTapRightSide::kShrinkSeconds + 0.1f);
  EXPECT_FALSE(hintObject);
}

TEST_F(RewindHintTest, TapsCloseTogetherAreOneDoubleTapAndFarApartTwoSingleTaps) {
  struct Case {
    int framesBetween;  // 60 a second
    int doubles;
    int singles;
  };
  // At 60 frames a second, 18 frames are 0.3 s and make a double tap, while 30 frames are 0.5 s
  // and leave two single taps.
  for (const Case& c : {Case{18, 1, 0}, Case{30, 0, 2}}) {
    SCOPED_TRACE(c.framesBetween);
    auto& detector = tapTarget<DetectDoubleTouch>("Taps");
    int doubles = 0, singles = 0;
    detector.OnDoubleTap.add([&] { ++doubles; });
    detector.OnSingleTap.add([&] { ++singles; });
    detector.object().setActive(true);
    stepFrames(1);
    tap(right);
    // The first tap() has used two frames, so for 18 another 16 pass and the touches go down
    // exactly 18 frames apart.
    stepFrames(c.framesBetween - 2);
    tap(right);
    // Leaves time for a single tap that is reported late, so that the counts are final.
    stepSeconds(1.0f);
    EXPECT_EQ(doubles, c.doubles);
    EXPECT_EQ(singles, c.singles);
    engine::destroyImmediate(&detector.object());
  }
}

TEST_F(RewindHintTest, OnlyAQuickSwipeBeyondItsDistanceCounts) {
  struct Case {
    float dx;
    int framesHeld;
    bool reported;
  };
  // The distance must exceed 30, as 30 fails and 31 passes, and direction does not matter. The
  // last case is long enough at 100 but is held for half a second before it moves.
  for (const Case& c : {Case{30.0f, 1, false}, Case{31.0f, 1, true}, Case{-60.0f, 1, true}, Case{100.0f, 30, false}}) {
    SCOPED_TRACE(c.dx);
    auto& detector = tapTarget<DetectHorizontalSwipe>("Swipes");
    int swipes = 0;
    detector.OnSwipe.add([&] { ++swipes; });
    detector.object().setActive(true);
    stepFrames(1);
    input.touchDown(0, right);
    stepFrames(c.framesHeld);
    input.touchMove(0, right + engine::Vec2{c.dx, 0.0f});
    stepFrames(1);
    input.touchUp(0, right + engine::Vec2{c.dx, 0.0f});
    stepFrames(1);
    EXPECT_EQ(swipes, c.reported ? 1 : 0);
    // Each round adds its own target over the whole canvas, so the old one has to go before the
    // next is made.
    engine::destroyImmediate(&detector.object());
  }
}

}  // namespace
}  // namespace vandoly
