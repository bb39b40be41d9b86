/*
 * Runs tweens through simulated frames and checks the values they write, the callbacks they raise
 * and what their handles report. Most tests go through the fixture, whose getter and setter share
 * one float, so a write from the test is seen by the tween whenever it reads its start. Expected
 * numbers follow from frames of 1/60 s, with a linear ease where the share of time and the share
 * of the change should agree. Handles are kept where a tween may end before the test looks at it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Headless frames are 1/60 s: 60 frames make a second.
class TweenTest : public testing::WorldTest {
 protected:
  float value = 0.0f;
  // The lambdas capture this, so a test may change value while a tween waits or runs. The tweener
  // comes back by reference so that settings can be chained.
  Tweener<float>& tweenValue(float to, float duration) {
    return Tweens::to([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
};

TEST_F(TweenTest, ValueTweenMovesAlongItsEaseAndEnds) {
  Tweener<float>& t = tweenValue(10.0f, 1.0f);
  t.setEase(Ease::Linear);
  TweenHandle handle = t;
  stepFrames(30);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_TRUE(handle.isPlaying());
  stepFrames(30);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(handle.isActive());  // finished and killed itself
  // isActive() is false as soon as the tween ends, while get() is checked for null only after one
  // more frame.
  stepFrames(1);
  EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tweenValue(1.0f, 1.0f);
  stepFrames(30);
  // OutQuad is 1 - (1 - t)^2, so t = 0.5 gives 0.75 where a linear ease would give 0.5.
  EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsBuilt) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  value = 4.0f;  // changed after building
  stepFrames(20);
  value = 6.0f;  // changed during the delay
  // 20 + 10 frames use up the 0.5 s delay exactly, so the start is read as 6 with no time left
  // over to move.
  stepFrames(10);
  EXPECT_FLOAT_EQ(value, 6.0f);  // started exactly now: nothing moved yet
  stepFrames(30);
  EXPECT_NEAR(value, 8.0f, 1e-4f);  // halfway from 6 to 10
}

TEST_F(TweenTest, ExplicitStartValueOverridesTheGetter) {
  value = 100.0f;
  tweenValue(10.0f, 1.0f).setStartValue(0.0f).setEase(Ease::Linear);
  EXPECT_FLOAT_EQ(value, 100.0f);  // nothing written before it starts
  stepFrames(6);
  // 6 frames are 0.1 s: a tenth of the way from 0 to 10. Starting from the getter's 100 would give
  // 91.
  EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST_F(TweenTest, FromTweenSetsTheValueAtOnceAndRunsBack) {
  value = 3.0f;
  // from() takes the current 3 as the end and writes 10 at once; half a second later the value is
  // 10 - 3.5 = 6.5.
  tweenValue(10.0f, 1.0f).from().setEase(Ease::Linear);
  EXPECT_FLOAT_EQ(value, 10.0f);
  stepFrames(30);
  EXPECT_NEAR(value, 6.5f, 1e-4f);
  stepFrames(30);
  EXPECT_NEAR(value, 3.0f, 1e-5f);

  value = 3.0f;
  tweenValue(2.0f, 1.0f).from(true);  // relative: from 3 + 2
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 2.0f;
  tweenValue(3.0f, 0.5f).setRelative();
  // The offset is added to the start read on the first update, 4 + 3 = 7; adding it while building
  // would end at 5.
  value = 4.0f;  // the start is read later
  stepFrames(30);
  EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsTheChangeOverTheSpeed) {
  value = 0.0f;
  TweenHandle t = tweenValue(6.0f, 12.0f).setSpeedBased().setEase(Ease::Linear);  // 12 units a second: 0.5 s
  stepFrames(15);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  // duration() gives the time worked out from the speed, not the 12 passed in. It is asked
  // halfway, while get() still returns the tween.
  EXPECT_FLOAT_EQ(t.get()->duration(), 0.5f);
  stepFrames(15);
  EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndOnTheFirstUpdate) {
  int completes = 0;
  tweenValue(9.0f, 0.0f).onComplete([&] { ++completes; });
  // Even a tween without duration waits for an update before it writes.
  EXPECT_FLOAT_EQ(value, 0.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(value, 9.0f);
  EXPECT_EQ(completes, 1);
  tweenValue(1.0f, 0.0f).setLoops(-1);  // endless and instant: ends at once rather than spinning
  stepFrames(1);
  EXPECT_FLOAT_EQ(value, 1.0f);
  // Both tweens of this test must be gone for the count to be 0.
  EXPECT_EQ(TweenManager::current().activeCount(), 0);
}

TEST_F(TweenTest, EveryLoopStyle) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // after 0.5, 1.5, 2.5 and 3.5 seconds, and at the end
  };
  // Loops last 1 s, so the first four samples fall halfway through one. Incremental starts each
  // loop where the last ended (0 to 10, 10 to 20, and so on), which gives 5, 15, 25, 35 and the
  // end at 40.
  const Case cases[] = {
      {LoopType::Restart, {5, 5, 5, 5, 10}},
      {LoopType::Yoyo, {5, 5, 5, 5, 0}},  // 4 loops: forwards, back, forwards, back
      {LoopType::Incremental, {5, 15, 25, 35, 40}},
  };
  for (const Case& c : cases) {
    // The cases share one value and each tween reads its start from it, so it must be back at 0.
    value = 0.0f;
    int steps = 0;
    // The callback refers to a counter local to this pass; the tween ends after 4 s, within the
    // same pass, so the reference does not outlive it.
    TweenHandle t = tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setLoops(4, c.type).onStepComplete([&] { ++steps; });
    std::vector<float> seen;
    stepFrames(30);
    for (int i = 0; i < 3; ++i) {
      seen.push_back(value);
      stepFrames(60);
    }
    seen.push_back(value);
    stepFrames(30);
    seen.push_back(value);
    EXPECT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-3f) << enumName(c.type) << " " << i;
    // The last loop counts as a step too, besides completing the tween.
    EXPECT_EQ(steps, 4) << enumName(c.type);
    EXPECT_FALSE(t.isActive());
  }
}

TEST_F(TweenTest, YoyoRunsBackwardsOnOddLoops) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
  stepFrames(75);  // 1.25 s: a quarter of the way back
  EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completes = 0, steps = 0;
  TweenHandle t = tweenValue(1.0f, 0.1f).setLoops(-1).onComplete([&] { ++completes; }).onStepComplete([&] { ++steps; });
  stepFrames(600);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(completes, 0);
  // 600 frames are 10 s, or 100 loops of 0.1 s.
  EXPECT_EQ(steps, 100);
  t.complete();  // an endless tween has no end
  EXPECT_TRUE(t.isActive());
}

TEST_F(TweenTest, CallbacksComeInOrder) {
  std::vector<std::string> calls;
  // Each loop lasts exactly two frames, so a loop ends right on a frame.
  tweenValue(1.0f, 2.0f / 60.0f)
      .setLoops(2)
      .onStart([&] { calls.push_back("start"); })
      .onUpdate([&] { calls.push_back("update"); })
      .onStepComplete([&] { calls.push_back("step"); })
      .onComplete([&] { calls.push_back("complete"); })
      .onKill([&] { calls.push_back("kill"); });
  // Four frames give four updates. In frame 2 the step is reported before that frame's update; in
  // frame 4 the update comes first, then step, complete and kill. The fifth frame must add
  // nothing.
  stepFrames(5);
  // Frame 2 finishes the first loop and moves into the second; frame 4 ends it.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "step", "update", "update", "update", "step",
                                             "complete", "kill"}));
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIsCompleteJumpsToTheEnd) {
  std::vector<std::string> calls;
  // Logs completion and death of a 1 s linear tween in the shared list; clearing the list between
  // the parts keeps their calls apart.
  auto watched = [&](float to) {
    return TweenHandle(
        tweenValue(to, 1.0f).setEase(Ease::Linear).onComplete([&] { calls.push_back("complete"); }).onKill([&] {
          calls.push_back("kill");
        }));
  };
  TweenHandle a = watched(10.0f);
  stepFrames(30);
  a.kill();
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  stepFrames(30);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  a.kill();  // again: harmless

  calls.clear();
  // This one starts from the 5 left behind by the killed tween, and complete() still lands exactly
  // on 20.
  TweenHandle b = watched(20.0f);
  stepFrames(6);
  b.complete();
  EXPECT_FLOAT_EQ(value, 20.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));

  calls.clear();
  value = 0.0f;
  TweenHandle c = watched(30.0f);
  // Passing true completes before killing: the end is written and both callbacks come in order,
  // although the start was never read.
  c.kill(true);  // before it even started
  EXPECT_FLOAT_EQ(value, 30.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, PauseRestartAndGoTo) {
  TweenHandle t = tweenValue(10.0f, 1.0f).setEase(Ease::Linear);
  stepFrames(30);
  t.pause();
  stepFrames(30);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_FALSE(t.isPlaying());
  // The 30 paused frames do not count: play resumes at 0.5 s, and 6 more frames reach 0.6 s.
  t.play();
  stepFrames(6);
  EXPECT_NEAR(value, 6.0f, 1e-4f);
  // Writes the start value within the call, without waiting for a frame, and leaves the tween
  // playing.
  t.restart();
  EXPECT_FLOAT_EQ(value, 0.0f);  // back to the start value captured earlier
  stepFrames(6);
  EXPECT_NEAR(value, 1.0f, 1e-4f);
  // goTo also writes at once, forwards or backwards: on this 1 s linear tween 0.75 lands on 7.5.
  t.get()->goTo(0.75f);
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  t.get()->goTo(0.25f);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetAndId) {
  SceneObject& owner = makeObject("Owner");
  float other = 0.0f;
  TweenHandle mine = tweenValue(1.0f, 1.0f).setTarget(&owner.transform());
  TweenHandle tagged = Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).setId("fade");
  TweenHandle numbered = Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).setId(7);
  EXPECT_TRUE(Tweens::isTweening(&owner.transform()));
  TweenManager& manager = TweenManager::current();
  EXPECT_EQ(manager.tweensOf(&owner.transform()), std::vector<Tween*>{mine.get()});
  EXPECT_EQ(manager.tweensWithId(TweenId(7)), std::vector<Tween*>{numbered.get()});
  EXPECT_EQ(Tweens::pause(&owner.transform()), 1);
  EXPECT_FALSE(Tweens::isTweening(&owner.transform()));
  // A paused tween still counts as active, hence 2 playing out of 3.
  EXPECT_EQ(manager.playingCount(), 2);
  EXPECT_EQ(manager.activeCount(), 3);
  EXPECT_EQ(Tweens::play(&owner.transform()), 1);
  EXPECT_EQ(Tweens::kill(&owner.transform()), 1);
  EXPECT_FALSE(mine.isActive());
  EXPECT_TRUE(tagged.isActive());
  // The TweenId wrapper asks for tweens by id, while a bare pointer asks for them by target. The
  // result is the number of tweens killed.
  EXPECT_EQ(Tweens::kill(TweenId(std::string("fade"))), 1);
  EXPECT_EQ(Tweens::kill(TweenId(7)), 1);
  EXPECT_FALSE(numbered.isActive());
  // Nothing is left to match: the owner's one tween had the transform as its target and was killed
  // above.
  EXPECT_EQ(Tweens::kill(&owner), 0);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesWithoutWritingOrCallingBack) {
  SceneObject& mover = makeObject("Mover");
  Transform* transform = &mover.transform();
  bool called = false;
  // Both lambdas hold a raw pointer that dangles once the object is destroyed. setTarget is what
  // ties the tween to the transform, so that it ends before either lambda runs again.
  TweenHandle t = Tweens::to([transform] { return transform->position(); },
                             [transform](const Vec3& p) { transform->setPosition(p); }, Vec3(10, 0, 0), 1.0f)
                      .setTarget(transform)
                      .onComplete([&] { called = true; })
                      .onKill([&] { called = true; });
  stepFrames(10);
  // Neither onComplete nor onKill may fire here, unlike after an ordinary kill, as callbacks may
  // refer to things that died with the target.
  destroyImmediate(&mover);
  stepFrames(60);  // the sanitizers would catch a write through the dead transform
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, SafeModeKillsATweenWhoseSetterThrows) {
  TweenHandle bad =
      Tweens::to([] { return 0.0f; }, [](float) { throw std::runtime_error("no such field"); }, 1.0f, 1.0f);
  // An error in one tween must end that tween alone.
  TweenHandle good = tweenValue(1.0f, 1.0f);
  stepFrames(2);
  EXPECT_FALSE(bad.isActive());
  EXPECT_TRUE(good.isActive());
  EXPECT_TRUE(log.contains("Tween stopped by an error in its setter or callback: no such field"));

  // The second argument turns safe mode off, so the exception leaves the update and reaches the
  // caller of stepFrames.
  Tweens::init(false, false, TweenLogLevel::ErrorsOnly);
  Tweens::to([] { return 0.0f; }, [](float) { throw std::runtime_error("loud"); }, 1.0f, 1.0f);
  EXPECT_THROW(stepFrames(1), std::runtime_error);
}

TEST_F(TweenTest, InitSetsTheStartUpSettings) {
  // The arguments are recycling, safe mode and log level, in that order, as the checks below show.
  Tweens::init(false, true, TweenLogLevel::ErrorsOnly);
  const TweenSettings& s = Tweens::settings();
  EXPECT_FALSE(s.recycleTweens);
  EXPECT_TRUE(s.safeMode);
  EXPECT_EQ(s.logLevel, TweenLogLevel::ErrorsOnly);
  // Errors only: the warning of a refused nested control is not logged.
  Sequence& seq = Tweens::sequence();
  Tweener<float>& inner = tweenValue(1.0f, 1.0f);
  // Once appended, the tween is steered by its sequence, so a pause of its own is refused.
  seq.append(inner);
  inner.pause();
  EXPECT_FALSE(log.contains("cannot be paused"));
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroIndependentDoesNot) {
  float independent = 0.0f;
  tweenValue(1.0f, 1.0f).setEase(Ease::Linear);
  // setUpdate(true) puts this tween on unscaled time; the one above follows the time scale.
  Tweens::to([&] { return independent; }, [&](float v) { independent = v; }, 1.0f, 1.0f)
      .setEase(Ease::Linear)
      .setUpdate(true);
  Time::setTimeScale(0.0f);
  stepFrames(30);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_NEAR(independent, 0.5f, 1e-4f);
  Time::setTimeScale(2.0f);
  // 15 frames at double speed are 0.5 s of scaled time, and the 30 frames at scale 0 added
  // nothing.
  stepFrames(15);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// Reads the tweened values at its frame callbacks.
class PhaseProbe : public Behaviour {
 public:
  // Both pointers must be set before the first frame, because the callbacks read through them.
  float* normal = nullptr;
  float* late = nullptr;
  std::vector<float> normalAtUpdate, lateAtLateUpdate, normalAtLateUpdate;
  void onUpdate() override { normalAtUpdate.push_back(*normal); }
  void onLateUpdate() override {
    normalAtLateUpdate.push_back(*normal);
    lateAtLateUpdate.push_back(*late);
  }
};
const TypeRegistration<PhaseProbe, Behaviour> probeType("TweenPhaseProbe");

TEST_F(TweenTest, EachUpdatePhaseMovesItsTweensAtItsMoment) {
  float normal = 0.0f, late = 0.0f, fixed = 0.0f, manual = 0.0f;
  // The tween keeps a reference to the caller's float, which must stay alive while frames are
  // stepped. Going linearly from 0 to 1 in 1 s, each float equals the time its phase has handed
  // out.
  auto make = [](float& v, UpdateType type) {
    Tweens::to([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).setEase(Ease::Linear).setUpdate(type);
  };
  make(normal, UpdateType::Normal);
  make(late, UpdateType::Late);
  make(fixed, UpdateType::Fixed);
  make(manual, UpdateType::Manual);
  auto* probe = makeObject("Probe").addComponent<PhaseProbe>();
  probe->normal = &normal;
  probe->late = &late;

  stepFrames(2);
  // Normal tweens move after onUpdate and before onLateUpdate; late ones after onLateUpdate.
  EXPECT_EQ(probe->normalAtUpdate[1], probe->normalAtLateUpdate[0]);
  // Within the second frame the normal tween moved between the two callbacks.
  EXPECT_GT(probe->normalAtLateUpdate[1], probe->normalAtUpdate[1]);
  // The first onLateUpdate still sees 0, since the late tween moves only after it.
  EXPECT_EQ(probe->lateAtLateUpdate[0], 0.0f);
  EXPECT_NEAR(late, 2.0f / 60.0f, 1e-5f);
  // Fixed tweens move by 0.02 s per physics step: one step in the first 2 frames (1/30 s).
  EXPECT_NEAR(fixed, 0.02f, 1e-5f);
  EXPECT_EQ(manual, 0.0f);
  Tweens::manualUpdate(0.25f, 0.25f);
  EXPECT_NEAR(manual, 0.25f, 1e-5f);
  stepFrames(58);
  // 60 frames in all make 1 s, which is 50 physics steps of 0.02 s.
  EXPECT_NEAR(fixed, 1.0f, 1e-4f);
  // Stepped frames give manual tweens no time; only manualUpdate does.
  EXPECT_NEAR(manual, 0.25f, 1e-5f);
}

TEST_F(TweenTest, TweenMadeInACallbackMovesFromTheNextUpdate) {
  float second = 0.0f;
  tweenValue(1.0f, 1.0f / 60.0f).onComplete([&] {
    Tweens::to([&] { return second; }, [&](float v) { second = v; }, 1.0f, 2.0f / 60.0f).setEase(Ease::Linear);
  });
  stepFrames(1);
  // The new tween is made during the update that completes the first one and must not move in that
  // same pass.
  EXPECT_EQ(second, 0.0f);
  stepFrames(1);
  // One of its two frames has passed, so it is halfway.
  EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
  TweenHandle empty;
  empty.kill();
  empty.complete();
  empty.pause();
  empty.play();
  empty.restart();
  EXPECT_FALSE(empty.isActive());
  EXPECT_EQ(empty.elapsed(), 0.0f);

  TweenHandle done = tweenValue(1.0f, 0.0f);
  stepFrames(2);
  EXPECT_FALSE(done.isActive());
  // The handle may still see the finished tween or may have lost it already; either is accepted.
  EXPECT_TRUE(done.isComplete() || done.get() == nullptr);
  // Restarting through the handle of an ended tween must not revive it, so the active count stays
  // 0.
  done.restart();
  EXPECT_EQ(TweenManager::current().activeCount(), 0);
}

TEST_F(TweenTest, IntColourAndRotationValues) {
  int count = 0;
  Color color = Color::black;
  Quat turn = identityRotation();
  Tweens::to([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).setEase(Ease::Linear);
  Tweens::to([&] { return color; }, [&](const Color& c) { color = c; }, Color::white, 1.0f).setEase(Ease::Linear);
  Tweens::to([&] { return turn; }, [&](const Quat& q) { turn = q; }, math::angleAxis(90.0f, kUp), 1.0f)
      .setEase(Ease::Linear);
  stepFrames(27);       // 0.45 s
  EXPECT_EQ(count, 5);  // 4.5 rounds to 5
  EXPECT_NEAR(color.g, 0.45f, 1e-4f);
  // 0.45 of the 90 degree turn is 40.5 degrees.
  EXPECT_NEAR(math::angle(turn, identityRotation()), 40.5f, 1e-2f);
}

}  // namespace
}  // namespace engine
