// A failure in game code ends only the call that failed; listeners bound to a
// destroyed owner are never called again.
#include "engine/core/CallGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/RoutineScheduler.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Every callback heard, as "<who>:<callback>", including the calls that failed.
std::vector<std::string> heard;

int heardCount(const std::string& entry) { return static_cast<int>(std::count(heard.begin(), heard.end(), entry)); }

// The callback Faulty fails in.
std::string failing;

// Notes each lifecycle and frame callback; Faulty then fails in the chosen one
// by reading a reference that was never set.
class Noter : public Behaviour {
 public:
  const char* who = "Witness";
  // The entry is recorded before the failing read, so a call that throws is counted like one that
  // returns.
  void note(const char* callback) {
    heard.push_back(std::string(who) + ":" + callback);
    if (std::string(who) == "Faulty" && failing == callback) (void)unset->position();
  }
  void onCreate() override { note("Create"); }
  void onActivate() override { note("Activate"); }
  void onStart() override { note("Start"); }
  void onFixedUpdate() override { note("FixedUpdate"); }
  void onUpdate() override { note("Update"); }
  void onLateUpdate() override { note("LateUpdate"); }
  void onDeactivate() override { note("Deactivate"); }
  void onDestroy() override { note("Destroy"); }

  Ref<Transform> unset;
};

class Faulty : public Noter {
 public:
  // Set during construction, so the name already holds when the first callback, Create, arrives.
  Faulty() { who = "Faulty"; }
};

const TypeRegistration<Noter, Behaviour> noterType("CallGuardTest.Witness");
const TypeRegistration<Faulty, Noter> faultyType("CallGuardTest.Faulty");

class CallGuardTest : public testing::WorldTest {
 protected:
  // `heard` is shared by all tests here and must start empty. `failing` is not reset, so a test
  // that builds a Faulty chooses the callback first.
  CallGuardTest() { heard.clear(); }

  // Level01/Player/RightHand with a Faulty, then a Witness after it.
  SceneObject& makeHand() {
    // The innermost call runs first: Level01 is made, then Player under it, then RightHand under
    // Player. The log lines print this path.
    SceneObject& hand = makeObject("RightHand", &makeObject("Player", &makeObject("Level01")));
    hand.addComponent<Faulty>();
    hand.addComponent<Noter>();
    return hand;
  }
};

TEST_F(CallGuardTest, AFailingCallbackIsLoggedAndTheRestOfTheWalkStillRuns) {
  const std::string line =
      "MissingReference in CallGuardTest.Faulty on Level01/Player/RightHand: The object of type referenced here has "
      "been destroyed or was never set";
  for (const char* callback :
       {"Create", "Activate", "Start", "FixedUpdate", "Update", "LateUpdate", "Deactivate", "Destroy"}) {
    SCOPED_TRACE(callback);
    heard.clear();
    log.clear();
    // Must be chosen before makeHand(), because Create is among the callbacks that may have to
    // fail.
    failing = callback;
    SceneObject& hand = makeHand();
    // Three frames at the default 1/60 s make 0.05 s, enough for two fixed steps of 0.02 s; a
    // single frame would be too short for FixedUpdate to run.
    stepFrames(3);
    hand.setActive(false);
    destroyImmediate(&hand);

    // Both components sit on the same object, so the healthy one's count tells how often the
    // callback was due. The failing one must match it: a failure neither disables the component
    // nor loses a later call.
    const std::string witnessed = std::string("Witness:") + callback;
    EXPECT_GE(heardCount(witnessed), 1);
    // Called again each time it is due, and every failure logged.
    EXPECT_EQ(heardCount(std::string("Faulty:") + callback), heardCount(witnessed));
    EXPECT_EQ(log.count(line), heardCount(witnessed));
    // Whichever callback failed, tearing the object down still reaches the second component
    // exactly once.
    EXPECT_EQ(heardCount("Witness:Destroy"), 1);
  }
}

TEST_F(CallGuardTest, AFailingUpdateDoesNotStopTheNextObjectsUpdateInTheSameFrame) {
  failing = "Update";
  makeHand();
  SceneObject& other = makeObject("Other");
  // Renamed before any frame runs, so its updates are told apart from those of the Witness beside
  // Faulty.
  other.addComponent<Noter>()->who = "Other";
  stepFrames(2);
  EXPECT_EQ(heardCount("Faulty:Update"), 2);
  EXPECT_EQ(heardCount("Other:Update"), 2);
  ASSERT_FALSE(log.entries().empty());
  EXPECT_EQ(log.entries().front().level, LogLevel::Exception);
  EXPECT_TRUE(log.entries().front().text.starts_with("MissingReference in CallGuardTest.Faulty on Level01/Player/RightHand"));
}

TEST_F(CallGuardTest, UnderRethrowTheExceptionLeavesTheFrame) {
  failing = "Update";
  makeHand();
  // While this local is alive, a failing callback's exception passes out of world.step() to the
  // caller.
  CallGuard::Rethrow rethrow;
  EXPECT_THROW(world.step(), MissingReference);
}

// Destroys its own object, then fails.
class SelfDestroyer : public Behaviour {
 public:
  void onUpdate() override { fail(); }
  // Once its object is destroyed, `this` is gone too, so nothing after that call may touch a
  // member. The throw uses none.
  void fail() {
    destroyImmediate(&object());
    throw std::runtime_error("gone");
  }
};

const TypeRegistration<SelfDestroyer, Behaviour> selfDestroyerType("CallGuardTest.SelfDestroyer");

TEST_F(CallGuardTest, ACallerThatDestroyedItselfBeforeThrowingIsNotNamed) {
  makeObject("InUpdate").addComponent<SelfDestroyer>();
  // This one is destroyed by event.invoke(), before a frame is run, so its own onUpdate never adds
  // a third failure. The two log lines are one from the event and one from the frame.
  auto* listener = makeObject("InListener").addComponent<SelfDestroyer>();
  Event<> event;
  event.add(listener, &SelfDestroyer::fail);
  event.invoke();
  stepFrames(1);
  // Naming it would read a freed object (the sanitizer build reports that).
  EXPECT_EQ(log.count("runtime_error in a callback: gone"), 2);
}

class Lamp : public Behaviour {
 public:
  int switches = 0;
  void toggle() { ++switches; }
  void fail() { throw std::runtime_error("bulb gone"); }
};

// Persistent calls find their method by text, so "toggle" and "fail" have to be registered as
// operations.
const TypeRegistration<Lamp, Behaviour> lampType("CallGuardTest.Lamp", [](auto& t) {
  t.operation("toggle", &Lamp::toggle).operation("fail", &Lamp::fail);
});

TEST_F(CallGuardTest, AListenerThatThrowsDoesNotSkipTheListenersAfterIt) {
  SceneObject& lampObject = makeObject("Lamp");
  auto* lamp = lampObject.addComponent<Lamp>();
  ListenerList<int> list;
  // The failing call stands before the toggle, so the count of switches shows whether the list
  // went on after it.
  list.persistentCalls.push_back({lamp, "fail", {}});
  list.persistentCalls.push_back({lamp, "toggle", {}});
  std::vector<int> after;
  list.add([](int) { throw std::runtime_error("plain"); });
  // Passing the lamp as owner lets the log name it; the listener above has no owner and is logged
  // as "a callback".
  list.add(lamp, [](int) { throw std::logic_error("bound"); });
  list.add([&](int v) { after.push_back(v); });

  // Invoked twice to show that listeners that threw stay subscribed: each of the three failures is
  // logged two times.
  list.invoke(4);
  list.invoke(5);
  EXPECT_EQ(lamp->switches, 2);
  EXPECT_EQ(after, (std::vector<int>{4, 5}));
  EXPECT_EQ(log.count("runtime_error in CallGuardTest.Lamp on Lamp: bulb gone"), 2);
  EXPECT_EQ(log.count("runtime_error in a callback: plain"), 2);
  EXPECT_EQ(log.count("logic_error in CallGuardTest.Lamp on Lamp: bound"), 2);
}

// Counts its calls outside itself, so a call after its death shows even
// without the sanitizer (which reports the use after free).
int subscriberCalls = 0;

class Subscriber : public Behaviour {
 public:
  int total = 0;
  void onValue(int v) {
    ++subscriberCalls;
    total += v;
  }
};

TEST_F(CallGuardTest, AListenerOfADestroyedOwnerIsNeverCalledAndIsDroppedAtTheNextInvoke) {
  subscriberCalls = 0;
  Event<int> event;
  auto* byMember = makeObject("byMember").addComponent<Subscriber>();
  auto* byLambda = makeObject("byLambda").addComponent<Subscriber>();
  auto* duringInvoke = makeObject("duringInvoke").addComponent<Subscriber>();
  int plainCalls = 0;
  event.add(byMember, &Subscriber::onValue);
  // The lambda holds a raw pointer that the event cannot see into. Only the owner passed as first
  // argument tells the event when the lambda must no longer be called.
  event.add(byLambda, [byLambda](int v) { byLambda->onValue(v); });
  Ref<SceneObject> doomed = &duringInvoke->object();
  event.add([&](int) {
    ++plainCalls;
    destroyImmediate(doomed.get());  // an earlier listener kills a later one's owner
  });
  event.add(duringInvoke, &Subscriber::onValue);
  destroyImmediate(&byMember->object());
  destroyImmediate(&byLambda->object());

  // Destroying an owner does not touch the event, so the two dead entries are still counted until
  // an invoke drops them.
  EXPECT_EQ(event.size(), 4u);
  event.invoke(1);
  EXPECT_EQ(plainCalls, 1);
  // The third subscriber was alive when the invoke began and died through the listener before it,
  // so owners have to be checked just before each call, not once at the start.
  EXPECT_EQ(subscriberCalls, 0);
  event.invoke(2);
  EXPECT_EQ(event.size(), 1u);  // only the plain listener is left
  EXPECT_EQ(plainCalls, 2);
  EXPECT_EQ(subscriberCalls, 0);

  // A subscriber added later is heard.
  auto* fresh = makeObject("fresh").addComponent<Subscriber>();
  event.add(fresh, &Subscriber::onValue);
  event.invoke(3);
  EXPECT_EQ(fresh->total, 3);
}

class Waiter : public Behaviour {
 public:
  bool broken = true;
  bool through = false;
  // Fails in two ways: first in the condition, which is asked again later, and then, a frame after
  // passing it, in the body itself, which ends the routine.
  Routine waitForRepair() {
    co_await waitUntil([this] {
      if (broken) throw std::runtime_error("not yet");
      return true;
    });
    through = true;
    co_await nextFrame();
    throw std::runtime_error("routine failed");
  }
};

const TypeRegistration<Waiter, Behaviour> waiterType("CallGuardTest.Waiter");

TEST_F(CallGuardTest, DelayedCallsAndRoutineConditionsThatThrowAreLoggedAndAskedAgain) {
  auto* waiter = makeObject("waiter").addComponent<Waiter>();
  int fine = 0;
  // Due at 0, 0.1 and 0.2 s within the 0.25 s stepped below, hence three logged ticks; a throw
  // does not cancel the repetition.
  waiter->invokeRepeating([] { throw std::runtime_error("tick"); }, 0.0f, 0.1f);
  waiter->invoke([&] { ++fine; }, 0.05f);
  waiter->startRoutine(waiter->waitForRepair());

  stepSeconds(0.25f);
  EXPECT_EQ(fine, 1);
  EXPECT_EQ(log.count("runtime_error in CallGuardTest.Waiter on waiter: tick"), 3);
  EXPECT_GE(log.count("runtime_error in CallGuardTest.Waiter on waiter: not yet"), 2);
  EXPECT_FALSE(waiter->through);

  waiter->broken = false;
  // Leaves room for the condition to be asked again, for the wait of one frame and for the final
  // throw.
  stepFrames(3);
  EXPECT_TRUE(waiter->through);
  EXPECT_TRUE(log.contains("Routine ended by runtime_error in CallGuardTest.Waiter on waiter: routine failed"));
}

}  // namespace
}  // namespace engine
