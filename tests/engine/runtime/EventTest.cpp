/*
 * Tests events and listener lists: the order of calls, changes made while an invoke is running,
 * and calls stored as a target plus the name of an operation. A list runs its stored calls before
 * the listeners added at run time. The first two tests need no world, while the later ones use
 * scene objects and the Lamp component as targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ListenerList.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

struct Listener {
  std::vector<int> got;
  void onValue(int v) { got.push_back(v); }
};

TEST(EventTest, InvokesInSubscriptionOrderAndRemoveThenAddIsIdempotent) {
  Event<int> e;
  std::vector<std::string> order;
  e.add([&](int) { order.push_back("first"); });
  Listener l;
  e.remove(&l, &Listener::onValue);  // not there: nothing happens
  e.add(&l, &Listener::onValue);
  e.remove(&l, &Listener::onValue);
  e.add(&l, &Listener::onValue);
  // The same object and method are already subscribed, so this second add changes nothing and the
  // value 3 arrives once.
  e.add(&l, &Listener::onValue);
  e.add([&](int) { order.push_back("last"); });
  e.invoke(3);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(l.got, (std::vector<int>{3}));
}

TEST(EventTest, ChangesDuringInvokeTakeEffectNextTime) {
  Event<> e;
  int late = 0;
  int removedCalls = 0;
  // Captured by reference because its value is known only after the first listener, which uses it,
  // has been added.
  ListenerKey removable;
  e.add([&] {
    e.add([&] { ++late; });
    e.remove(removable);
  });
  removable = e.add([&] { ++removedCalls; });
  e.invoke();
  EXPECT_EQ(late, 0);
  EXPECT_EQ(removedCalls, 1);  // this invoke's snapshot still had it
  // Runs the listener added last time, so `late` becomes 1. The first listener adds another one
  // now, which again has to wait.
  e.invoke();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removedCalls, 1);
}

class Lamp : public Behaviour {
 public:
  float level = 0.0f;
  int switches = 0;
  void setLevel(float v) { level = v; }
  void toggle() { ++switches; }
};

const TypeRegistration<Lamp, Behaviour> lampType("ListenerLamp", [](auto& t) {
  t.operation("setLevel", &Lamp::setLevel).operation("toggle", &Lamp::toggle);
});

class ListenerListTest : public testing::WorldTest {};

TEST_F(ListenerListTest, PersistentCallsRunFirstThenRunTimeListeners) {
  SceneObject& lampObject = makeObject("lamp");
  auto* lamp = lampObject.addComponent<Lamp>();
  ListenerList<float> list;
  std::vector<std::string> order;
  // Added before the stored calls, yet it must already see the level of 0.5 that they set.
  list.add([&](float) { order.push_back("runtime:" + std::to_string(lamp->level)); });
  // The target is the object, so the part before the dot picks the component that has the
  // operation.
  list.persistentCalls.push_back({&lampObject, "ListenerLamp.setLevel", {}});  // passes the list's argument
  list.persistentCalls.push_back({lamp, "toggle", {}});
  list.invoke(0.5f);
  EXPECT_FLOAT_EQ(lamp->level, 0.5f);
  EXPECT_EQ(lamp->switches, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"runtime:0.500000"}));
}

TEST_F(ListenerListTest, MissingTargetsAndOperationsAreLoggedAndSkipped) {
  SceneObject& lampObject = makeObject("lamp");
  auto* lamp = lampObject.addComponent<Lamp>();
  SceneObject& gone = makeObject("gone");
  ListenerList<> list;
  list.persistentCalls.push_back({&gone, "toggle", {}});
  list.persistentCalls.push_back({&lampObject, "explode", {}});
  // Carries its own constant, false, and goes to an operation of the scene object itself. The
  // toggle after it still runs, although its object is inactive by then.
  list.persistentCalls.push_back({&lampObject, "setActive", false});
  list.persistentCalls.push_back({lamp, "toggle", {}});
  destroyImmediate(&gone);
  list.invoke();
  EXPECT_TRUE(log.contains("target is gone"));
  EXPECT_TRUE(log.contains("no operation \"explode\""));
  EXPECT_FALSE(lampObject.activeSelf());
  EXPECT_EQ(lamp->switches, 1);
}

}  // namespace
}  // namespace engine
