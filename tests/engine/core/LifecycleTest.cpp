/*
 * Tests the order and number of lifecycle callbacks as objects are activated, disabled, moved and
 * destroyed. Each Recorder appends a line to the shared list calls, and tests compare that list or
 * count its entries. Creation and activation run inside the call that causes them, while start and
 * update wait for stepFrames. Tests often clear the list after the setup so that only the step
 * under test is left in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Shared by all recorders, so the entries of different objects end up in one common order. It
// outlives a single test, which is why the fixture clears it.
std::vector<std::string> calls;

// Records every lifecycle callback as "<object>.<callback>".
class Recorder : public Behaviour {
 public:
  // Optional hooks that let a test change the world in the middle of a walk. They run after the
  // callback has been recorded, so its own entry comes before those of anything it triggers.
  std::function<void(Recorder&)> whenCreated;
  std::function<void(Recorder&)> whenActivated;
  std::function<void(Recorder&)> whenDestroyed;
  void onCreate() override {
    record("create");
    if (whenCreated) whenCreated(*this);
  }
  void onActivate() override {
    record("activate");
    if (whenActivated) whenActivated(*this);
  }
  void onStart() override { record("start"); }
  void onUpdate() override { record("update"); }
  void onDeactivate() override { record("deactivate"); }
  void onDestroy() override {
    record("destroy");
    if (whenDestroyed) whenDestroyed(*this);
  }

 private:
  void record(const char* what) { calls.push_back(object().name() + "." + what); }
};

// Registered without fields of its own; the hooks are not fields.
const TypeRegistration<Recorder, Behaviour> recorderType("LifecycleRecorder");

class LifecycleTest : public testing::WorldTest {
 protected:
  LifecycleTest() { calls.clear(); }

  // An inactive root with two children, each with a recorder.
  SceneObject& makeInactiveTree() {
    SceneObject& root = makeObject("root");
    // Switched off before the recorders are added, because adding one to an active object would
    // run its callbacks at once.
    root.setActive(false);
    root.addComponent<Recorder>();
    makeObject("a", &root).addComponent<Recorder>();
    makeObject("b", &root).addComponent<Recorder>();
    return root;
  }
};

TEST_F(LifecycleTest, ActivatingATreeCreatesEverythingBeforeAnyStart) {
  SceneObject& root = makeInactiveTree();
  EXPECT_TRUE(calls.empty());
  root.setActive(true);
  // Parents come before children, and each component is created and activated before the walk goes
  // on to the next one.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.create", "root.activate", "a.create", "a.activate", "b.create",
                                             "b.activate"}));
  calls.clear();
  stepFrames(1);
  // All starts come before the first update, so an update can rely on the others having started.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.start", "a.start", "b.start", "root.update", "a.update",
                                             "b.update"}));
}

TEST_F(LifecycleTest, CreateRunsOnceAcrossReactivation) {
  SceneObject& root = makeInactiveTree();
  root.setActive(true);
  stepFrames(1);
  root.setActive(false);
  root.setActive(true);
  stepFrames(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.create"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.start"), 1);
  // Activated twice but created and started once: switching off and on again repeats only the
  // activate and deactivate pair.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.activate"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.deactivate"), 1);
}

TEST_F(LifecycleTest, ActivationInsideActivationIsSynchronous) {
  SceneObject& other = makeObject("other");
  other.setActive(false);
  other.addComponent<Recorder>();
  SceneObject& first = makeObject("first");
  first.setActive(false);
  // The hook activates a second object while the first is still being activated.
  first.addComponent<Recorder>()->whenActivated = [&](Recorder&) { other.setActive(true); };
  calls.clear();
  first.setActive(true);
  // The entries for other come right after first.activate, so its activation finished inside the
  // hook and was not queued.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.create", "first.activate", "other.create", "other.activate"}));
}

// Walks nest: a callback that brings up or tears down a wide tree must leave
// the walk it interrupted intact, with what it killed skipped.
TEST_F(LifecycleTest, NestedWalksLeaveTheOuterWalkIntactAndSkipWhatDied) {
  // Wide enough that the nested walk visits many more components than the outer one, which would
  // disturb any storage the two share.
  constexpr int kWidth = 64;
  SceneObject& wide = makeObject("wide");
  wide.setActive(false);
  // Gives wide 64 recorders of its own and 64 children with one each, so both counts below are 64.
  for (int i = 0; i < kWidth; ++i) {
    wide.addComponent<Recorder>();
    makeObject("w", &wide).addComponent<Recorder>();
  }
  SceneObject& root = makeInactiveTree();
  SceneObject& a = *root.children()[0];
  SceneObject& b = *root.children()[1];
  Recorder& first = *a.getComponent<Recorder>();
  // A second recorder on the same object, so the outer walk still has work on a after the first
  // hook returns.
  Recorder& second = *a.addComponent<Recorder>();
  first.whenActivated = [&](Recorder&) {
    wide.setActive(true);
    // b comes after a and has not been reached yet, so the outer walk has to notice that it is
    // gone.
    destroyImmediate(&b);
  };
  root.setActive(true);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "wide.activate"), kWidth);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "w.activate"), kWidth);
  // One entry from each of the two recorders on a: the walk carried on at the right place after
  // the interruption.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.activate"), 2);
  // b died before its turn, so it was never created and no callback ran for it.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.create"), 0);
  EXPECT_EQ(calls.back(), "a.activate");

  calls.clear();
  first.whenDestroyed = [&](Recorder&) {
    destroyImmediate(&wide);
    // Destroys a sibling component that the running teardown would reach next by itself.
    destroyImmediate(&second);
  };
  Ref<SceneObject> aRef{&a};
  destroyImmediate(&root);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "wide.destroy"), kWidth);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "w.destroy"), kWidth);
  // Two and not three: second was destroyed by the hook, and the outer walk does not destroy it
  // again.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.destroy"), 2);
  EXPECT_EQ(calls.back(), "a.destroy");
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotActivated) {
  SceneObject& root = makeObject("root");
  root.setActive(false);
  auto* r = root.addComponent<Recorder>();
  // Disabled while the object is still inactive, so no callback has run before the tree comes up.
  r->setEnabled(false);
  root.setActive(true);
  stepFrames(1);
  // Creation depends on the object being active, while activation, start and update also need the
  // component to be enabled.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.create"}));
  r->setEnabled(true);
  stepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"root.create", "root.activate", "root.start", "root.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  SceneObject& root = makeObject("root");
  root.addComponent<Recorder>();
  Ref<SceneObject> ref{&root};
  stepFrames(1);
  calls.clear();
  destroy(&root);
  // destroy only marks the object. It stays usable, and the Ref still finds it, until the end of
  // the frame.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(root.isPendingDestroy());
  stepFrames(1);
  EXPECT_FALSE(ref);
  // Still updated in the frame it was destroyed in, then torn down.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.update", "root.deactivate", "root.destroy"}));
}

TEST_F(LifecycleTest, DestroyAfterADelayWaitsScaledTime) {
  SceneObject& root = makeObject("root");
  Ref<SceneObject> ref{&root};
  destroy(&root, 0.5f);
  // 0.45 seconds is short of the 0.5 second delay; the further 0.1 brings the total to 0.55 and
  // past it.
  stepSeconds(0.45f);
  EXPECT_TRUE(ref);
  stepSeconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefReadsNullAfterImmediateDestroyOfAParent) {
  SceneObject& root = makeObject("root");
  SceneObject& child = makeObject("child", &root);
  Ref<Recorder> rec{child.addComponent<Recorder>()};
  Ref<SceneObject> childRef{&child};
  // Destroying the parent takes the child and its component along at once, with no frame in
  // between.
  destroyImmediate(&root);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(rec);
  // Using an empty Ref throws instead of reading freed memory.
  EXPECT_THROW(rec->enabled(), MissingReference);
}

TEST_F(LifecycleTest, ComponentAddedToActiveObjectIsLiveAtOnce) {
  SceneObject& root = makeObject("root");
  root.addComponent<Recorder>();
  // No frame has been stepped, so start is still outstanding.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.create", "root.activate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
  SceneObject& off = makeObject("off");
  off.setActive(false);
  SceneObject& mover = makeObject("mover");
  mover.addComponent<Recorder>();
  calls.clear();
  // The mover's own switch stays on; it goes inactive only because of its new parent.
  mover.transform().setParent(&off.transform());
  EXPECT_EQ(calls, (std::vector<std::string>{"mover.deactivate"}));
  EXPECT_FALSE(mover.activeInHierarchy());
}

// activeInHierarchy is kept up to date rather than walked: after every kind of
// change it must equal its definition, checked here on every object.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEverySwitchAndParentChange) {
  SceneObject& root = makeObject("root");
  SceneObject& side = makeObject("side");
  std::vector<SceneObject*> chain{&root};
  // A chain of 2000 links makes a change at the top travel a long way down, and chain[i] sits i
  // levels below root.
  for (int i = 0; i < 2000; ++i) chain.push_back(&makeObject("link", chain.back()));
  SceneObject& branch = makeObject("branch", chain[10]);
  SceneObject& twig = makeObject("twig", &branch);
  // Built by a lambda called on the spot, so that the list can be const.
  const std::vector<SceneObject*> everyone = [&] {
    std::vector<SceneObject*> all = chain;
    all.insert(all.end(), {&side, &branch, &twig});
    return all;
  }();
  // The plain definition: an object is active only if it and all its ancestors are switched on. It
  // walks up the parents each time and so does not depend on the stored value being tested.
  auto defined = [](const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
      if (!a->activeSelf()) return false;
    return true;
  };
  auto expectConsistent = [&](const char* step) {
    // ASSERT stops this check at the first wrong object, so one mistake does not print thousands
    // of failures.
    for (SceneObject* o : everyone) ASSERT_EQ(o->activeInHierarchy(), defined(*o)) << step << ": " << o->name();
  };

  expectConsistent("built");
  root.setActive(false);
  expectConsistent("root off");
  EXPECT_FALSE(chain.back()->activeInHierarchy());
  // Switched off while root is off too, so turning root back on must revive links 0 to 4 and leave
  // the rest inactive.
  chain[5]->setActive(false);
  root.setActive(true);
  expectConsistent("root on, link 5 off");
  // twig hangs from link 10 through branch, below the link that is off.
  EXPECT_FALSE(twig.activeInHierarchy());
  branch.transform().setParent(&side.transform());
  expectConsistent("branch moved to an active parent");
  EXPECT_TRUE(twig.activeInHierarchy());
  // Turns branch off through its parent, so making it a root on the next line has to turn it on
  // again.
  side.setActive(false);
  branch.transform().setParent(nullptr);
  expectConsistent("branch made a root");
  EXPECT_TRUE(twig.activeInHierarchy());
  // Link 1000 is switched on itself but lies below link 5, so the state has to come from the whole
  // chain above and not from the new parent's own switch.
  branch.transform().setParent(&chain[1000]->transform());
  expectConsistent("branch under an inactive link");
  chain[5]->setActive(true);
  expectConsistent("link 5 on");
  EXPECT_TRUE(twig.activeInHierarchy());

  // Destruction switches the object off while its subtree deactivates.
  twig.addComponent<Recorder>();
  calls.clear();
  destroyImmediate(&branch);
  // Only twig has a recorder, so branch leaves no entries. Deactivation comes before destruction.
  EXPECT_EQ(calls, (std::vector<std::string>{"twig.deactivate", "twig.destroy"}));
  // Link 1000 has just lost a child, and the rest of the chain must keep its state.
  for (SceneObject* o : chain) ASSERT_EQ(o->activeInHierarchy(), defined(*o)) << "after the destroy: " << o->name();
}

}  // namespace
}  // namespace engine
