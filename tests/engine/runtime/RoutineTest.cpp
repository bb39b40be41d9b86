/*
 * Starts coroutine routines and delayed calls on a hand-stepped world and checks when they resume,
 * what ends them and what their handles report afterwards. The helper behaviour supplies small
 * coroutines that write to its event list or step counter, so a test starts one, steps frames and
 * compares the record. Frames last 1/60 s and the first one stepped has number 1, which turns a
 * wait in seconds into an exact frame number. Objects and routines belong to the fixture's world,
 * so nothing moves between two step calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/RoutineScheduler.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class Runner : public Behaviour {
 public:
  std::vector<std::string> events;

  // Both parameters are taken by value so that they live in the coroutine frame. The caller's
  // temporaries are gone by the time the routine resumes.
  Routine waitThen(WaitAwaiter wait, std::string label) {
    events.push_back(label + ":begin");
    co_await std::move(wait);
    events.push_back(label + ":end@" + std::to_string(Time::frameCount()));
  }

  Routine inner() {
    events.push_back("inner:begin");
    co_await nextFrame();
    events.push_back("inner:end");
  }

  Routine outer() {
    events.push_back("outer:begin");
    co_await inner();
    events.push_back("outer:after-inner");
    co_await inner();
    events.push_back("outer:end");
  }

  Routine forever() {
    for (;;) {
      co_await nextFrame();
      events.push_back("tick");
    }
  }

  // Records `label` when the routine is torn down (its frame destroyed).
  Routine guarded(std::vector<std::string>& endings, std::string label) {
    // The vector stays a reference, so the caller must keep it alive until the routine has ended.
    // The loop below has no exit of its own, so an entry in it means the routine was ended from
    // outside.
    struct Guard {
      std::vector<std::string>& endings;
      std::string label;
      ~Guard() { endings.push_back(label); }
    } guard{endings, std::move(label)};
    for (;;) co_await nextFrame();
  }

  Routine throwing() {
    // Waiting first makes the exception surface while a later frame resumes the routine, not
    // inside startRoutine().
    co_await nextFrame();
    throw std::runtime_error("boom");
  }

  void ping() { events.push_back("ping"); }

  // Goes up once before and once after the wait in oneFrame(), so an odd total means a routine is
  // halfway. A plain counter allocates nothing, which the allocation test relies on.
  int steps = 0;
  Routine oneFrame() {
    ++steps;
    co_await nextFrame();
    ++steps;
  }
  Routine twoFramesNested() {
    co_await oneFrame();
    co_await oneFrame();
  }
};

// Gives ping() the name that invoke("ping", ...) looks up. Without this registration the call by
// name would find no operation.
const TypeRegistration<Runner, Behaviour> runnerType("RoutineRunner", [](auto& t) { t.operation("ping", &Runner::ping); });

class RoutineTest : public testing::WorldTest {
 protected:
  // Creates the object on first use and returns the same component afterwards. The pointer is not
  // cleared when the object is destroyed, so a test that destroys it must not call this again.
  Runner& runner() {
    if (!runner_) runner_ = makeObject("runner").addComponent<Runner>();
    return *runner_;
  }
  Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
  runner().startRoutine(runner().waitThen(nextFrame(), "a"));
  // No frame has been stepped yet, so this entry can only come from startRoutine() itself running
  // the body up to its first co_await.
  EXPECT_EQ(runner().events, (std::vector<std::string>{"a:begin"}));
  stepFrames(1);
  EXPECT_EQ(runner().events.back(), "a:end@1");
}

struct WaitCase {
  const char* label;
  // A factory, not a ready awaiter: the parameter list is built before a test world exists, and
  // the wait must be created inside the test.
  std::function<WaitAwaiter()> wait;
  long expectedFrame;  // frame in which the routine resumes
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  runner().startRoutine(runner().waitThen(c.wait(), c.label));
  // Must exceed the largest expected frame, 60. The spare frames also show that the routine does
  // not resume a second time.
  stepFrames(70);
  ASSERT_EQ(runner().events.size(), 2u);
  EXPECT_EQ(runner().events[1], std::string(c.label) + ":end@" + std::to_string(c.expectedFrame));
}

// At 1/60 s a frame, 0.5 s is 30 frames and 1 s is 60. The fixed step is 0.02 s: one frame gives
// 0.0167 s, two give 0.0333 s, so the first step falls in frame 2. A wait of zero seconds still
// gives up the current run and resumes in the next frame. The labels become test names, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaitTest,
    ::testing::Values(WaitCase{"nextFrame", [] { return nextFrame(); }, 1},
                      // Requested before any frame ran: the first frame's end.
                      WaitCase{"endOfFrame", [] { return endOfFrame(); }, 1},
                      WaitCase{"fixedStep", [] { return nextFixedStep(); }, 2},  // 1/60 < 0.02: none in frame 1
                      WaitCase{"halfSecond", [] { return waitSeconds(0.5f); }, 30},
                      WaitCase{"zeroSeconds", [] { return waitSeconds(0.0f); }, 1},
                      WaitCase{"realSecond", [] { return waitRealSeconds(1.0f); }, 60}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroButRealWaitsGoOn) {
  world.clock().timeScale = 0.0f;
  runner().startRoutine(runner().waitThen(waitSeconds(0.1f), "scaled"));
  runner().startRoutine(runner().waitThen(waitRealSeconds(0.1f), "real"));
  // The real wait of 0.1 s ends after 6 frames. Going on to 30 shows that the scaled one is held
  // back, not just late.
  stepFrames(30);
  EXPECT_EQ(runner().events, (std::vector<std::string>{"scaled:begin", "real:begin", "real:end@6"}));
}

TEST_F(RoutineTest, ConditionIsPolledEachFrame) {
  bool open = false;
  runner().startRoutine(runner().waitThen(waitUntil([&] { return open; }), "cond"));
  stepFrames(5);
  EXPECT_EQ(runner().events.size(), 1u);
  open = true;
  stepFrames(1);
  EXPECT_EQ(runner().events.back(), "cond:end@6");
}

TEST_F(RoutineTest, EndOfFrameWaitsInARowTakeSuccessiveFrames) {
  std::vector<long> frames;
  // A static function with parameters keeps what it needs in the coroutine frame. The vector is
  // still a reference and has to outlive the routine.
  struct Local {
    static Routine twice(std::vector<long>& out) {
      co_await endOfFrame();
      out.push_back(Time::frameCount());
      co_await endOfFrame();
      out.push_back(Time::frameCount());
    }
  };
  runner().startRoutine(Local::twice(frames));
  stepFrames(3);
  // The second wait begins during the end of frame 1 and must not be served by that same end, or
  // the result would be 1, 1.
  EXPECT_EQ(frames, (std::vector<long>{1, 2}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEnd) {
  runner().startRoutine(runner().outer());
  // Frame 1 ends the first inner() and, in the same frame, resumes outer() and begins the second.
  // Frame 2 ends both, so the third frame is spare.
  stepFrames(3);
  EXPECT_EQ(runner().events, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:after-inner",
                                                       "inner:begin", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
  RoutineHandle first = runner().startRoutine(runner().waitThen(waitSeconds(0.25f), "first"));
  struct Local {
    static Routine after(RoutineHandle h, std::vector<std::string>& out) {
      co_await h;
      out.push_back("after@" + std::to_string(Time::frameCount()));
    }
  };
  runner().startRoutine(Local::after(first, runner().events));
  stepFrames(20);
  // 0.25 s is 15 frames, and the waiting routine resumes in the very frame in which the awaited
  // one ends.
  EXPECT_EQ(runner().events.back(), "after@15");
  EXPECT_FALSE(first.isRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
  Runner& r = runner();
  RoutineHandle h = r.startRoutine(r.forever());
  stepFrames(2);
  r.setEnabled(false);
  stepFrames(2);
  // Two ticks while enabled and two while disabled: the enabled flag does not hold a routine back.
  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "tick"), 4);
  EXPECT_TRUE(h.isRunning());
  r.object().setActive(false);
  EXPECT_FALSE(h.isRunning());
  r.object().setActive(true);
  stepFrames(2);
  // Reactivating the object does not bring the ended routine back, so the count stays at 4.
  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "tick"), 4);
}

TEST_F(RoutineTest, DestroyEndsRoutinesAndStartOnInactiveObjectIsRefused) {
  Runner& r = runner();
  RoutineHandle h = r.startRoutine(r.forever());
  destroy(&r.object());
  // destroy() is given a frame to take effect before the handle is checked, unlike
  // destroyImmediate() further down, whose effect is checked at once.
  stepFrames(1);
  EXPECT_FALSE(h.isRunning());

  SceneObject& off = makeObject("off");
  off.setActive(false);
  auto* idle = off.addComponent<Runner>();
  RoutineHandle refused = idle->startRoutine(idle->forever());
  EXPECT_FALSE(refused);
  EXPECT_TRUE(log.contains("\"off\" is inactive"));
}

TEST_F(RoutineTest, EndingOneOwnersWorkLeavesEveryOtherOwnersAlone) {
  SceneObject& a = makeObject("a");
  auto* first = a.addComponent<Runner>();
  auto* second = a.addComponent<Runner>();
  auto* elsewhere = makeObject("b").addComponent<Runner>();
  std::vector<std::string> endings;
  // The starts of the two components are interleaved on purpose, so that ending one owner's
  // routines has to pick entries 1 and 3 and leave the one between them.
  first->startRoutine(first->guarded(endings, "first:1"));
  second->startRoutine(second->guarded(endings, "second:1"));
  first->startRoutine(first->guarded(endings, "first:2"));
  RoutineHandle other = elsewhere->startRoutine(elsewhere->forever());
  int firstCalls = 0, secondCalls = 0;
  first->invokeRepeating([&] { ++firstCalls; }, 0.0f, 0.1f);
  second->invokeRepeating([&] { ++secondCalls; }, 0.0f, 0.1f);
  stepFrames(1);

  // Destroying a component ends its own routines and calls only.
  destroyImmediate(first);
  // The pointer to the destroyed component must not be used from here on; only the counter its
  // call wrote to is still read.
  EXPECT_EQ(endings, (std::vector<std::string>{"first:1", "first:2"}));
  EXPECT_TRUE(second->isInvoking(""));
  stepSeconds(0.5f);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_GT(secondCalls, 1);

  // Deactivating the object ends the rest of its routines in start order;
  // delayed calls go on, and another object's routine runs on.
  SceneObject& c = makeObject("c");
  auto* x = c.addComponent<Runner>();
  auto* y = c.addComponent<Runner>();
  endings.clear();
  x->startRoutine(x->guarded(endings, "x:1"));
  y->startRoutine(y->guarded(endings, "y:1"));
  x->startRoutine(x->guarded(endings, "x:2"));
  a.setActive(false);
  c.setActive(false);
  // The order x:1, y:1, x:2 is that of starting. Ending component by component would give x:1,
  // x:2, y:1.
  EXPECT_EQ(endings, (std::vector<std::string>{"second:1", "x:1", "y:1", "x:2"}));
  // Read after the deactivation, so that growth from here on proves the repeating call outlived
  // it.
  const int before = secondCalls;
  stepSeconds(0.5f);
  EXPECT_GT(secondCalls, before);
  EXPECT_TRUE(other.isRunning());
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  Runner& r = runner();
  RoutineHandle a = r.startRoutine(r.forever());
  RoutineHandle b = r.startRoutine(r.forever());
  r.stopRoutine(a);
  EXPECT_FALSE(a.isRunning());
  EXPECT_TRUE(b.isRunning());
  r.stopAllRoutines();
  EXPECT_FALSE(b.isRunning());
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  Runner& r = runner();
  RoutineHandle bad = r.startRoutine(r.throwing());
  RoutineHandle good = r.startRoutine(r.forever());
  stepFrames(2);
  EXPECT_FALSE(bad.isRunning());
  EXPECT_TRUE(good.isRunning());
  EXPECT_TRUE(log.contains("boom"));
}

TEST_F(RoutineTest, DelayedCallsByFunctionAndByName) {
  Runner& r = runner();
  int calls = 0;
  r.invoke([&] { ++calls; }, 0.1f);
  r.invoke("ping", 0.1f);
  r.invoke("noSuchOperation", 0.1f);
  // Checked before a frame is stepped: an unknown name is reported when the call is requested, not
  // when it falls due.
  EXPECT_TRUE(log.contains("no operation \"noSuchOperation\""));
  EXPECT_TRUE(r.isInvoking("ping"));
  // 0.1 s is 6 frames, so both calls must still be pending after 5 and have run after the sixth.
  stepFrames(5);
  EXPECT_EQ(calls, 0);
  stepFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.events, (std::vector<std::string>{"ping"}));

  int repeats = 0;
  r.invokeRepeating([&] { ++repeats; }, 0.0f, 0.25f);
  stepSeconds(0.9f);  // at once, then 0.25, 0.5 and 0.75 s later
  // Without the cancel a fifth call would follow 1.0 s after the start, inside the next stretch of
  // stepping.
  r.cancelInvoke();
  stepSeconds(1.0f);
  EXPECT_EQ(repeats, 4);
}

TEST_F(RoutineTest, RoutinesStartedEveryFrameAllocateNothingOnceWarm) {
  // Routines that last a frame or two, on objects whose routines all end now
  // and then, as a level's per-move routines do.
  Runner& other = *makeObject("other").addComponent<Runner>();
  auto frame = [&](int n) {
    runner().startRoutine(runner().oneFrame());
    if (n % 3 == 0) other.startRoutine(other.twoFramesNested());
    stepFrames(1);
  };
  // Ten frames let the storage for frames and entries reach its working size before counting
  // starts.
  for (int n = 0; n < 10; ++n) frame(n);
  {
    testing::AllocationCount allocations;
    for (int n = 10; n < 70; ++n) frame(n);
    EXPECT_EQ(allocations.count(), 0) << allocations.places();
  }
  EXPECT_EQ(runner().steps, 2 * 70) << "each ran both halves, a frame apart";
  // Of n = 0 to 69, 24 values are divisible by 3, and each routine makes 4 steps. The one started
  // at n = 69 gets a single frame, which ends the first oneFrame() and begins the second: 3 steps,
  // so 95 in all.
  EXPECT_EQ(other.steps, 4 * 24 - 1) << "the last one is a frame short of its end";
}

TEST_F(RoutineTest, AHandleOfAnEndedRoutineStaysEndedWhenItsEntryIsReused) {
  RoutineHandle ended = runner().startRoutine(runner().oneFrame());
  stepFrames(2);  // ended, and its entry kept for reuse
  RoutineHandle running = runner().startRoutine(runner().forever());
  EXPECT_FALSE(ended.isRunning());
  EXPECT_TRUE(running.isRunning());
  runner().stopRoutine(ended);
  EXPECT_TRUE(running.isRunning()) << "stopping the ended one leaves the new one alone";
  struct Local {
    static Routine after(RoutineHandle h, int& frame) {
      co_await h;
      frame = Time::frameCount();
    }
  };
  // No frame has the number -1, so the check below fails if the routine is still waiting when
  // startRoutine() returns.
  int resumedAt = -1;
  runner().startRoutine(Local::after(ended, resumedAt));
  EXPECT_EQ(resumedAt, Time::frameCount()) << "awaiting the ended one goes on at once";
  runner().stopRoutine(running);
  EXPECT_FALSE(running.isRunning());
}

}  // namespace
}  // namespace engine
