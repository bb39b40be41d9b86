/*
 * Builds small object trees in the test scene and checks what their transforms report: placement
 * through parents, reparenting, sibling and root order, aiming and component lookups. Most tests
 * change a transform and read the result straight back, with no frame stepped in between. The root
 * order test keeps its own list of the expected roots beside the scene's and compares the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class TransformTest : public testing::WorldTest {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
  SceneObject& parent = makeObject("parent");
  parent.transform().setLocalPosition({1, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = makeObject("child", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  // Forward in the parent turns to +x and doubles.
  EXPECT_VEC3_NEAR(child.transform().position(), Vec3(3, 0, 0));
  EXPECT_VEC3_NEAR(child.transform().forward(), Vec3(1, 0, 0));
  EXPECT_VEC3_NEAR(child.transform().lossyScale(), Vec3(2, 2, 2));
  // The inverse undoes the parent step by step: (3, 0, 0) less its position is (2, 0, 0), turned
  // back (0, 0, 2), halved (0, 0, 1), the child's local position.
  EXPECT_VEC3_NEAR(parent.transform().inverseTransformPoint({3, 0, 0}), Vec3(0, 0, 1));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  SceneObject& parent = makeObject("parent");
  parent.transform().setPosition({0, 5, 0});
  SceneObject& a = makeObject("a");
  a.transform().setPosition({1, 1, 1});
  // True keeps the world position, so local y becomes 1 - 5 = -4.
  a.transform().setParent(&parent.transform(), true);
  EXPECT_VEC3_NEAR(a.transform().position(), Vec3(1, 1, 1));
  EXPECT_VEC3_NEAR(a.transform().localPosition(), Vec3(1, -4, 1));
  SceneObject& b = makeObject("b");
  b.transform().setPosition({1, 1, 1});
  // False keeps the local values, so y = 1 under a parent at 5 lands at 6.
  b.transform().setParent(&parent.transform(), false);
  EXPECT_VEC3_NEAR(b.transform().position(), Vec3(1, 6, 1));
}

TEST_F(TransformTest, SiblingOrderAndLookups) {
  SceneObject& root = makeObject("root");
  SceneObject& a = makeObject("a", &root);
  SceneObject& b = makeObject("b", &root);
  SceneObject& deep = makeObject("deep", &b);
  b.transform().setAsFirstSibling();
  EXPECT_EQ(root.transform().child(0), &b.transform());
  EXPECT_EQ(a.transform().siblingIndex(), 1);
  // The path starts below the object searched: its own name is left out.
  EXPECT_EQ(root.transform().find("b/deep"), &deep.transform());
  EXPECT_EQ(root.transform().find("missing"), nullptr);
  EXPECT_TRUE(deep.transform().isChildOf(root.transform()));
  EXPECT_EQ(scene.rootObjects().front(), &root);
}

// Enough roots that taking many out closes the gaps in the scene's list.
TEST_F(TransformTest, RootOrderHoldsThroughRemovalsMovesAndInserts) {
  std::vector<SceneObject*> expected;
  for (int i = 0; i < 40; ++i) expected.push_back(&makeObject("r" + std::to_string(i)));
  SceneObject& parent = makeObject("parent");
  expected.push_back(&parent);
  // The pointer comes in by value, so take(expected[2]) compares with a copy and not with an
  // element that std::erase is shifting.
  auto take = [&](SceneObject* o) { std::erase(expected, o); };
  for (int i = 0; i < 40; i += 2) {
    // Each round shortens the list by one, so i / 2 steps over the survivors: round i = 4 sees r1,
    // r3, r4 and takes r4. In the end r0, r2 up to r38 are gone.
    SceneObject* gone = expected[static_cast<size_t>(i / 2)];
    take(gone);
    if (i % 4 == 0) destroyImmediate(gone);
    else gone->transform().setParent(&parent.transform());
  }
  // A failed ASSERT leaves only this lambda, but it does so before the loop asks for any sibling
  // index.
  auto check = [&] {
    ASSERT_EQ(scene.rootObjects(), expected);
    ASSERT_EQ(scene.rootCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i]->transform().siblingIndex(), static_cast<int>(i));
  };
  check();

  SceneObject* last = expected.back();
  last->transform().setAsFirstSibling();
  take(last);
  expected.insert(expected.begin(), last);
  // The list now starts parent, r1, r3, r5, r7, r9, so r9 is moved and r3 is destroyed. With r9
  // set to index 3 it reads parent, r1, r5, r9, r7.
  SceneObject* moved = expected[5];
  take(moved);
  destroyImmediate(expected[2]);
  take(expected[2]);
  moved->transform().setSiblingIndex(3);
  expected.insert(expected.begin() + 3, moved);
  // This is r2, the first one reparented; coming back as a root puts it at the end.
  SceneObject* back = &parent.transform().child(0)->object();
  back->transform().setParent(nullptr);
  expected.push_back(back);
  check();
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  SceneObject& o = makeObject("o");
  // The target is straight behind the starting forward: a half turn, where the cross product of
  // the two directions vanishes and gives no axis.
  o.transform().lookAt(Vec3(0, 0, -5));
  EXPECT_VEC3_NEAR(o.transform().forward(), Vec3(0, 0, -1));
  o.transform().lookAt(Vec3(5, 0, 0));
  EXPECT_VEC3_NEAR(o.transform().forward(), Vec3(1, 0, 0));
}

// Empty on purpose: it gives the lookups a type found only where the test adds it.
class Marker : public Behaviour {};

TEST_F(TransformTest, TypedLookupsRespectActivity) {
  SceneObject& root = makeObject("root");
  SceneObject& off = makeObject("off", &root);
  off.addComponent<Marker>();
  off.setActive(false);
  SceneObject& on = makeObject("on", &root);
  auto* disabled = on.addComponent<Marker>();
  disabled->setEnabled(false);
  // One marker sits on an inactive object, the other is itself disabled, and the plain lookup
  // passes over both. Passing true finds both.
  EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root.getComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 2u);
  // The search starts at the object itself, so its own transform is found before the root's.
  EXPECT_EQ(on.getComponentInParent<Transform>(), &on.transform());
  EXPECT_EQ(on.getComponent<Component>(), &on.transform());
}

}  // namespace
}  // namespace engine
