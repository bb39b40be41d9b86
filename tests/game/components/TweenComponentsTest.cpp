// The tween components: what each builds from its fields and its own object,
// and the sequence that chains them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/components/TweenDelay.h"
#include "game/components/TweenGraphicColorTo.h"
#include "game/components/TweenLightColorTo.h"
#include "game/components/TweenMoveBy.h"
#include "game/components/TweenMoveTo.h"
#include "game/components/TweenRectTransformMove.h"
#include "game/components/TweenRotateBy.h"
#include "game/components/TweenRotateTo.h"
#include "game/components/TweenScaleTo.h"
#include "game/components/TweenSequence.h"
#include "game/components/TweenUIFadeIn.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;
using engine::Vec3;

// Alpha counts as much as the three colour channels, so a tween that reaches the right hue but
// leaves the picture partly transparent is not a match. Each channel may differ by less than 1e-4,
// which leaves room for float rounding at a tween's end.
bool sameColor(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// The helpers add new objects to the test's world on each call and hand back references to them.
// Nothing is looked up by name, so several objects called "Target" or "Paint" can stand side by
// side while a table of cases runs in one world.
class TweenComponentsTest : public engine::testing::WorldTest {
 protected:
  // A holder of a tween component of type T (inactive until the test switches it on).
  template <typename T>
  T& holder(const std::string& name, engine::SceneObject* parent = nullptr) {
    return *makeObject(name, parent).addComponent<T>();
  }
  engine::Transform& target(const std::string& name = "Target") { return makeObject(name).transform(); }
  // An Image on a child of a canvas, each with a RectTransform. Every call builds a canvas of its
  // own, so the three cases that use it do not share a picture or its colour.
  engine::Image& image() {
    engine::SceneObject& canvas = makeObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    engine::SceneObject& picture = makeObject("Picture", &canvas);
    picture.addComponent<engine::RectTransform>();
    return *picture.addComponent<engine::Image>();
  }
};

// Every case follows one pattern: run() places the target and the holder, fills the fields and
// starts the tween through getTween. The loop at the end then lets one second pass and calls the
// check that run() returned. All durations are one second, so that single step brings every tween
// to its end value.
TEST_F(TweenComponentsTest, EachMemberTweensItsTargetToWhatItsFieldsAndOwnObjectGive) {
  struct Case {
    std::string name;
    // Builds the scene, calls getTween, and gives back the check after the tween's one second.
    std::function<std::function<void()>()> run;
  };
  // The returned checks outlive the call that made them. Capturing `&t` or `&picture` is fine
  // because those names are references to objects in the world, not locals. `lamp` and `rect` are
  // local pointers, so their checks capture them by value; a by-reference capture would dangle by
  // the time the loop calls the check.
  const Case cases[] = {
      {"move to the holder's world position",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         auto& move = holder<TweenMoveTo>("Goal");
         move.transform().setPosition({1, 2, 3});
         move.target = &t;
         move.duration = 1.0f;
         move.getTween();
         return [&t] { EXPECT_VEC3_WITHIN(t.position(), Vec3(1, 2, 3), 1e-4f); };
       }},
      {"relative local move: the holder's local position is an offset",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         // The start is away from the origin so that the modes give different results: relative
         // gives 5 + 1 = 6 on x, while an absolute local move would stop at 1.
         t.setLocalPosition({5, 0, 0});
         auto& move = holder<TweenMoveTo>("Offset");
         move.transform().setLocalPosition({1, 0, 0});
         move.target = &t;
         move.duration = 1.0f;
         move.localSpace = true;
         move.relative = true;
         move.getTween();
         return [&t] { EXPECT_VEC3_WITHIN(t.localPosition(), Vec3(6, 0, 0), 1e-4f); };
       }},
      {"two blendable moves on one transform add up",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         // Both tweens run during the same second on the same transform, each on its own axis.
         // They have to add their share to the current position: if one wrote an absolute
         // position, the other's part would be lost and the end could not be (1, 2, 0).
         for (Vec3 by : {Vec3(1, 0, 0), Vec3(0, 2, 0)}) {
           auto& move = holder<TweenMoveBy>("By");
           move.transform().setPosition(by);
           move.target = &t;
           move.duration = 1.0f;
           move.getTween();
         }
         return [&t] { EXPECT_VEC3_WITHIN(t.position(), Vec3(1, 2, 0), 1e-4f); };
       }},
      {"rotate to the Euler angles of the holder's local rotation",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         auto& turn = holder<TweenRotateTo>("Pose");
         turn.transform().setLocalRotation(engine::math::fromEuler(0, 90, 0));
         turn.target = &t;
         turn.duration = 1.0f;
         turn.getTween();
         return [&t] { EXPECT_SAME_ROTATION(t.rotation(), engine::math::fromEuler(0, 90, 0)); };
       }},
      {"rotate by the holder's angles, locally, from where it stands",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         // Start and turn share the y axis, so the angles simply add, 30 + 45 = 75, whichever
         // order the two rotations are multiplied in. Turning to the holder's angles instead of by
         // them would end at 45.
         t.setLocalRotation(engine::math::fromEuler(0, 30, 0));
         auto& turn = holder<TweenRotateBy>("Angles");
         turn.transform().setLocalRotation(engine::math::fromEuler(0, 45, 0));
         turn.target = &t;
         turn.duration = 1.0f;
         turn.localSpace = true;
         turn.getTween();
         return [&t] { EXPECT_SAME_ROTATION(t.localRotation(), engine::math::fromEuler(0, 75, 0)); };
       }},
      {"scale to the holder's local scale",
       [this]() -> std::function<void()> {
         engine::Transform& t = target();
         auto& grow = holder<TweenScaleTo>("Size");
         // Three different factors, so a mixed-up axis or a uniform scale taken from one component
         // would fail.
         grow.transform().setLocalScale({2, 3, 4});
         grow.target = &t;
         grow.duration = 1.0f;
         grow.getTween();
         return [&t] { EXPECT_VEC3_WITHIN(t.localScale(), Vec3(2, 3, 4), 1e-4f); };
       }},
      {"graphic colour",
       [this]() -> std::function<void()> {
         engine::Image& picture = image();
         auto& paint = holder<TweenGraphicColorTo>("Paint");
         paint.target = &picture;
         paint.color = Color::red;
         paint.duration = 1.0f;
         paint.getTween();
         return [&picture] { EXPECT_TRUE(sameColor(picture.color, Color::red)) << picture.color; };
       }},
      {"light colour",
       [this]() -> std::function<void()> {
         auto* lamp = makeObject("Lamp").addComponent<engine::Light>();
         auto& paint = holder<TweenLightColorTo>("Paint");
         paint.target = lamp;
         paint.color = Color::green;
         paint.duration = 1.0f;
         paint.getTween();
         return [lamp] { EXPECT_TRUE(sameColor(lamp->color, Color::green)) << lamp->color; };
       }},
      {"anchored move of a canvas element",
       [this]() -> std::function<void()> {
         // Takes the RectTransform on the picture itself, not the one on the canvas above it.
         auto* rect = image().object().getComponent<engine::RectTransform>();
         auto& slide = holder<TweenRectTransformMove>("Slide");
         slide.target = rect;
         // The position has three components, but the check reads only x and y of the anchored
         // position; the 99 in z has no part in the expected result.
         slide.position = {10, 20, 99};
         slide.anchor = true;
         slide.duration = 1.0f;
         slide.getTween();
         return [rect] {
           EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
           EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20.0f);
         };
       }},
      {"fade in from transparent (from, end value 0)",
       [this]() -> std::function<void()> {
         engine::Image& picture = image();
         auto& fade = holder<TweenUIFadeIn>("Fade");
         fade.graphic = &picture;
         // With `from` set, the end value becomes the starting point and the alpha the picture had
         // before becomes the goal, so this runs from 0 up to 1. The start must be applied inside
         // getTween, before any frame passes, or the picture would show at full alpha for a
         // moment; the check right after the call covers that.
         fade.from = true;
         fade.endValue = 0.0f;
         fade.duration = 1.0f;
         fade.getTween();
         EXPECT_FLOAT_EQ(picture.alpha(), 0.0f) << "transparent at once";
         return [&picture] { EXPECT_FLOAT_EQ(picture.alpha(), 1.0f); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one world, so tweens left from the case before are dropped first and cannot
    // act during this one's second.
    engine::Tweens::killAll();
    const std::function<void()> check = c.run();
    stepSeconds(1.0f);
    check();
  }
}

// A null result is normal for a delay and brings no tween of its own; its duration matters to a
// sequence that contains it. A move without a target also gives null, but logs a message naming
// its object, so a forgotten target can be found in the scene.
TEST_F(TweenComponentsTest, MembersWithoutATargetOrAPauseBuildNothing) {
  auto& pause = holder<TweenDelay>("Pause");
  pause.duration = 1.0f;
  EXPECT_EQ(pause.getTween(), nullptr);
  EXPECT_EQ(holder<TweenMoveTo>("Loose").getTween(), nullptr);
  EXPECT_TRUE(log.contains("Tween on Loose has no target to tween"));
}

// A sequence object with three children: move, a 1 s pause, scale (each 1 s).
class TweenSequenceTest : public TweenComponentsTest {
 protected:
  // Show is switched off before any component is added, so nothing can start until a test
  // activates it or calls getTween. The children are created in playing order, which gives this
  // timeline: x goes from 0 to 4 in the first second, nothing moves in the second, and the scale
  // goes from 1 to 3 in the third.
  TweenSequenceTest() {
    crate.setPosition({0, 0, 0});
    show.setActive(false);
    sequence = show.addComponent<TweenSequence>();
    auto* move = makeObject("Move", &show).addComponent<TweenMoveTo>();
    move->transform().setPosition({4, 0, 0});
    move->target = &crate;
    move->duration = 1.0f;
    makeObject("Pause", &show).addComponent<TweenDelay>()->duration = 1.0f;
    auto* grow = makeObject("Grow", &show).addComponent<TweenScaleTo>();
    grow->transform().setLocalScale(Vec3(3.0f));
    grow->target = &crate;
    grow->duration = 1.0f;
  }

  // These initialisers call helpers of the base fixture, which is complete by then, and they run
  // before the constructor body, which already uses `crate` and `show`.
  engine::Transform& crate = target("Crate");
  engine::SceneObject& show = makeObject("Show");
  TweenSequence* sequence = nullptr;
};

// The options and the extra children are in place before Show is activated, because activation is
// what starts the sequence here.
TEST_F(TweenSequenceTest, ChildrenPlayOneAfterTheOtherWithThePauseBetweenThenTheObjectSwitchesOff) {
  sequence->runOnEnable = true;
  sequence->autoDisableWhenDone = true;
  // Left out: a disabled member and one below a grandchild.
  auto* stray = makeObject("Stray", &show).addComponent<TweenMoveTo>();
  // Both extra moves aim at the crate with a y of -9 or 9, so if either were taken into the
  // sequence, the crate would leave y = 0 and the y check in the loop, or the timing of the
  // samples, would show it.
  stray->target = &crate;
  stray->duration = 1.0f;
  stray->transform().setPosition({0, -9, 0});
  stray->setEnabled(false);
  // This component is enabled, but its parent is Stray and not Show; a sequence takes its members
  // from its direct children only.
  auto* deep = makeObject("Deep", &stray->object()).addComponent<TweenMoveTo>();
  deep->target = &crate;
  deep->duration = 1.0f;
  deep->transform().setPosition({0, 9, 0});
  show.setActive(true);

  // Each sample falls in the middle of one step. At 0.5 s the move is halfway, 4 * 0.5 = 2; at 1.5
  // s the pause holds x at 4 and scale at 1; at 2.5 s the scale is halfway from 1 to 3, which is
  // 2.
  const struct {
    float at;
    float x;
    float scale;
  } steps[] = {{0.5f, 2.0f, 1.0f}, {1.5f, 4.0f, 1.0f}, {2.5f, 4.0f, 2.0f}};
  float elapsed = 0.0f;
  for (const auto& s : steps) {
    // `at` counts from activation, while stepSeconds takes a span, so only the part since the last
    // sample is played: 0.5 s, then 1 s, then 1 s.
    stepSeconds(s.at - elapsed);
    elapsed = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(crate.position().x, s.x, 1e-3f);
    EXPECT_NEAR(crate.position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(crate.localScale().x, s.scale, 1e-3f);
    EXPECT_TRUE(show.activeSelf());
  }
  // Reaches 3.1 s, just past the sequence's three seconds, so the last step has ended and the
  // switch-off has happened.
  stepSeconds(0.6f);
  EXPECT_NEAR(crate.localScale().x, 3.0f, 1e-4f);
  EXPECT_FALSE(show.activeSelf());
}

// Nudge is played twice because it has two starters: its own runOnEnable at activation, and the
// sequence, which has it as fourth child and so plays it from 3 s to 4 s. As a move by an offset
// it adds 1 on each run. The ball is a separate target, so the sequence's work on the crate does
// not mix into z.
TEST_F(TweenSequenceTest, AMemberPlayingOnItsOwnAtActivationPlaysOnceMoreInsideTheSequence) {
  sequence->runOnEnable = true;
  engine::Transform& ball = target("Ball");
  auto* nudge = makeObject("Nudge", &show).addComponent<TweenMoveBy>();
  nudge->transform().setPosition({0, 0, 1});
  nudge->target = &ball;
  nudge->duration = 1.0f;
  nudge->runOnEnable = true;
  show.setActive(true);
  stepSeconds(1.0f);
  EXPECT_NEAR(ball.position().z, 1.0f, 1e-3f) << "on its own, beside the sequence's move";
  // 1.0 + 3.1 = 4.1 s since activation, just past the end of the fourth step.
  stepSeconds(3.1f);
  EXPECT_NEAR(ball.position().z, 2.0f, 1e-3f) << "and once more at the sequence's end";
}

// One pass lasts 3 s, so ten seconds tell the rows apart: two loops are over after 6 s and have
// switched Show off, while the endless one is in its fourth pass. In the last row it is the test
// that switches Show off, halfway through the first move.
TEST_F(TweenSequenceTest, LoopsPhaseAndKilling) {
  struct Case {
    const char* name;
    bool loop;
    int loopCount;
    bool kill;
    bool offAfterTen;
    bool runningAfterTen;
  };
  const Case cases[] = {
      {"endless loop never reaches the switch-off", true, -1, false, false, true},
      {"two loops end and switch off", true, 2, false, true, false},
      {"killed when switched off", false, -1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Tweens::killAll();
    // The rows share the crate and Show. An earlier row leaves the crate moved and scaled and may
    // leave Show off, so all three are put back before the next sequence is built.
    crate.setPosition({0, 0, 0});
    crate.setLocalScale(Vec3(1.0f));
    show.setActive(true);
    // The fields are set before getTween, which builds the tween from them; the update type is
    // then read back from the built tween.
    sequence->loop = c.loop;
    sequence->loopCount = c.loopCount;
    sequence->autoDisableWhenDone = true;
    sequence->killTweenWhenDisabled = c.kill;
    sequence->updateType = engine::UpdateType::Late;
    sequence->getTween();
    ASSERT_TRUE(sequence->tween.isActive());
    EXPECT_EQ(sequence->tween.get()->updateType(), engine::UpdateType::Late);
    if (c.kill) {
      stepSeconds(0.5f);
      show.setActive(false);
      EXPECT_FALSE(sequence->tween.isActive());
      EXPECT_NEAR(crate.position().x, 2.0f, 0.1f) << "stopped where it stood";
    }
    stepSeconds(10.0f);
    EXPECT_EQ(!show.activeSelf(), c.offAfterTen);
    EXPECT_EQ(sequence->tween.isActive(), c.runningAfterTen);
  }
}

// Each sequence finds the other on the shared object, so building one would call the other without
// end. While the first is being built it builds the twin, and the twin meets the first again, logs
// the error and leaves it out. That happens a single time, hence the count of 1.
TEST_F(TweenSequenceTest, TwoSequencesOnOneObjectLeaveEachOtherOutOnceWithAnError) {
  auto* twin = show.addComponent<TweenSequence>();
  show.setActive(true);
  sequence->getTween();
  EXPECT_EQ(log.count("TweenSequence on Show is already being built"), 1);
  // The twin's sequence (move, pause, scale) inside this one's, then this one's own.
  stepSeconds(3.1f);
  // At 3.1 s the twin's pass has scaled the crate to 3. The first sequence's own three steps then
  // take until 6 s, so it is over at 6.1 s.
  EXPECT_NEAR(crate.localScale().x, 3.0f, 1e-3f);
  EXPECT_FALSE(twin->tween.get() == nullptr);
  stepSeconds(3.0f);
  EXPECT_FALSE(sequence->tween.isActive());
}

}  // namespace
}  // namespace vandoly
