/*
 * Checks the hierarchy searches, the transform helpers and the geometry and number utilities. The
 * search tests share one small tree of numbered components, so an expected list of ids shows both
 * which components matched and the order of the visit. Two rules run through them: depth is
 * counted from the start of the search, and disabled or inactive components are passed over unless
 * the caller asks for them. The remaining tests work on plain values, apart from the last, which
 * measures rendered cubes in a world.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Primitives.h"
#include "game/common/TransformExtensions.h"
#include "game/common/TransformUtils.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

class Tagged : public engine::Behaviour {
 public:
  int id = 0;
};

// A built-in component: active whenever its object is.
class BuiltIn : public engine::Component {};

// root
//   a (Tagged 1)
//     a1 (Tagged 2)
//   b (Tagged 3, disabled; Tagged 4)
//     b1 (Tagged 5)
class TransformSearchTest : public engine::testing::WorldTest {
 protected:
  // The order of these calls is part of the test. Children are visited in the order they were
  // added, and on b the disabled Tagged 3 has to come before the enabled 4 to be the object's
  // first.
  TransformSearchTest() {
    root = &makeObject("root");
    a = &makeObject("a", root);
    a1 = &makeObject("a1", a);
    b = &makeObject("b", root);
    b1 = &makeObject("b1", b);
    tag(*a, 1);
    tag(*a1, 2);
    tag(*b, 3)->setEnabled(false);
    tag(*b, 4);
    tag(*b1, 5);
  }
  Tagged* tag(SceneObject& o, int id) {
    auto* t = o.addComponent<Tagged>();
    t->id = id;
    return t;
  }
  static std::vector<int> ids(const std::vector<Tagged*>& list) {
    std::vector<int> out;
    for (auto* t : list) out.push_back(t->id);
    return out;
  }
  SceneObject *root, *a, *a1, *b, *b1;
};

TEST_F(TransformSearchTest, PreOrderDepthFirstWithDepthBelowTheStart) {
  // Depth 0 looks at the start alone, and root carries no Tagged.
  EXPECT_EQ(TransformUtils::find<Tagged>(&root->transform(), 0), nullptr);
  EXPECT_EQ(TransformUtils::find<Tagged>(&root->transform(), 1)->id, 1);
  EXPECT_EQ(TransformUtils::find<Tagged>(&a->transform(), 0)->id, 1);  // the start itself, even at depth 0
  // a1 (under the first child) wins over the second child.
  a->getComponent<Tagged>()->setEnabled(false);
  // The candidates left are 2 on a1 and 5 on b1, both at depth 2; a1 comes first because a's
  // branch is finished before b's begins.
  EXPECT_EQ(TransformUtils::find<Tagged>(&root->transform(), 2)->id, 2);
  // At depth 1, a's Tagged is now disabled and so is b's first one; the enabled 4 behind it does
  // not help.
  EXPECT_EQ(TransformUtils::find<Tagged>(&root->transform(), 1), nullptr);
  EXPECT_EQ(TransformUtils::find<Tagged>(nullptr), nullptr);
}

TEST_F(TransformSearchTest, OnlyTheFirstComponentOfATypeOnAnObjectCounts) {
  // b's first Tagged is disabled: find skips b and goes on to b1; findAll keeps only the enabled one.
  EXPECT_EQ(TransformUtils::find<Tagged>(&b->transform(), 5)->id, 5);
  EXPECT_EQ(TransformUtils::find<Tagged>(&b->transform(), 5, true)->id, 3);
  std::vector<Tagged*> all;
  TransformUtils::findAll<Tagged>(root->transform(), all);
  // findAll tests the components one by one, so 4 is kept although 3 on the same object is
  // dropped. find would have skipped b altogether.
  EXPECT_EQ(ids(all), (std::vector<int>{1, 2, 4, 5}));
  all.clear();
  TransformUtils::findAll<Tagged>(root->transform(), all, 1, true);
  // Depth 1 leaves out a1 and b1, and the flag lets the disabled 3 in.
  EXPECT_EQ(ids(all), (std::vector<int>{1, 3, 4}));
  all.clear();
  // A bool converts to int, so without an overload of its own this argument would be taken as
  // depth 1 and ids 2 and 5 would be lost.
  TransformUtils::findAll<Tagged>(root->transform(), all, true);  // the default depth, not depth 1
  EXPECT_EQ(ids(all), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TransformSearchTest, BuiltInComponentsIgnoreTheirOwnSwitchBehavioursDoNot) {
  b->addComponent<BuiltIn>();
  EXPECT_NE(TransformUtils::find<BuiltIn>(&root->transform()), nullptr);
  b->setActive(false);
  EXPECT_EQ(TransformUtils::find<BuiltIn>(&root->transform()), nullptr);
  EXPECT_NE(TransformUtils::find<BuiltIn>(&root->transform(), 5, true), nullptr);
  // Children of an inactive object are visited but fail the activity test.
  EXPECT_EQ(TransformUtils::find<Tagged>(&b->transform(), 5), nullptr);
}

TEST_F(TransformSearchTest, SearchesByNameAndTag) {
  EXPECT_EQ(TransformUtils::find<Tagged>(&root->transform(), std::string("b1"), 5)->id, 5);
  b1->setTag("Enemy");
  a1->setTag("Enemy");
  std::vector<Tagged*> found;
  // b1 was tagged first, yet 2 comes before 5: results follow the tree, not the order of tagging.
  TransformUtils::findAllByTag<Tagged>(root->transform(), found, "Enemy");
  EXPECT_EQ(ids(found), (std::vector<int>{2, 5}));
  found.clear();
  // a1 lies two levels below root, so depth 0 cannot reach it and the default depth can.
  TransformUtils::findAllByName<Tagged>(root->transform(), found, "a1", 0);
  EXPECT_TRUE(found.empty());
  TransformUtils::findAllByName<Tagged>(root->transform(), found, "a1");
  EXPECT_EQ(ids(found), (std::vector<int>{2}));
}

TEST_F(TransformSearchTest, SceneSearchesLookAtRootsWithAtMostOnePerRoot) {
  SceneObject& second = makeObject("second");
  tag(second, 6);
  // Depth is counted from the scene here, so 1 stops at the root objects. The same 1 passed to
  // find from root would have reached a and returned id 1.
  EXPECT_EQ(TransformUtils::findInScene<Tagged>(1)->id, 6);  // root has none of its own
  EXPECT_EQ(TransformUtils::findInScene<Tagged>()->id, 1);
  std::vector<Tagged*> perRoot;
  TransformUtils::findAllInScene<Tagged>(perRoot);
  // One result per root: the first match under root is 1, and its 2, 4 and 5 are left out.
  EXPECT_EQ(ids(perRoot), (std::vector<int>{1, 6}));
}

TEST_F(TransformSearchTest, ParentsAndTheEnclosingLevel) {
  auto* level = root->addComponent<Level>();
  EXPECT_EQ(TransformExtensions::findLevelParent(b1->transform()), level);
  // The search includes the starting transform, so the object holding the Level finds it too.
  EXPECT_EQ(TransformExtensions::findLevelParent(root->transform()), level);
  // b1's own Tagged 5 is passed over, and b answers with its first Tagged although that one is
  // disabled.
  EXPECT_EQ(TransformUtils::findParent<Tagged>(&b1->transform(), false)->id, 3);  // no activity test
  EXPECT_TRUE(TransformUtils::isParent(&b1->transform(), &root->transform()));
  // A transform is not its own parent here; the extension below counts it as one when its last
  // argument is true.
  EXPECT_FALSE(TransformUtils::isParent(&root->transform(), &root->transform()));
  EXPECT_TRUE(TransformExtensions::isParent(root->transform(), root->transform(), true));
}

TEST_F(TransformSearchTest, FluentSetterChainsOnOneTransform) {
  // root sits unrotated at the origin, so a's local z of 3 is also its world z, and the three
  // calls add up to one world position.
  TransformUtils::set(a->transform()).x(1).addY(2).localZ(3).scale(2).rotY(90);
  EXPECT_VEC3_NEAR(a->transform().position(), Vec3(1, 2, 3));
  EXPECT_VEC3_NEAR(a->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(TransformSearchTest, AddComponentAsSceneObjectKeepsTheWorldOrigin) {
  // With root moved to x = 5, a child left at local zero would land at 5. The world origin asked
  // for below means a local x of -5.
  root->transform().setPosition({5, 0, 0});
  auto* t = TransformExtensions::AddComponentAsSceneObject<Tagged>(root->transform(), true);
  EXPECT_VEC3_NEAR(t->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(t->transform().parent(), &root->transform());
  EXPECT_FALSE(t->object().activeSelf());
}

TEST(TransformUtilsTest, PathAsSteps) {
  struct Case {
    std::vector<Vec2> path;
    float step;
    std::vector<Vec2> expected;
  };
  // Corner example: the first step ends at 0.75, leaving 0.25 of the first edge, so the other 0.5
  // goes up the second edge to (1, 0.5). Only 0.5 of the path is left then, less than a step, so
  // the walk ends without adding the last vertex.
  std::vector<Case> cases = {
      {{{0, 0}, {1, 0}, {1, 1}}, 0.75f, {{0, 0}, {0.75f, 0}, {1, 0.5f}}},
      {{{0, 0}, {2, 0}}, 1.0f, {{0, 0}, {1, 0}, {2, 0}}},  // lands exactly on the last vertex
      // The remainder carried over a corner stops at the next corner, and the
      // walk restarts from there with a whole step.
      {{{0, 0}, {0.2f, 0}, {0.4f, 0}, {3, 0}}, 1.0f, {{0, 0}, {0.4f, 0}, {1.4f, 0}, {2.4f, 0}}},
      {{{3, 3}}, 1.0f, {{3, 3}}},
  };
  for (const Case& c : cases) {
    auto got = TransformUtils::pathAsSteps(c.path, c.step);
    // Stops the test on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_VEC3_NEAR(Vec3(got[i], 0), Vec3(c.expected[i], 0));
  }
  EXPECT_THROW(
      {
        try {
          TransformUtils::pathAsSteps({{0, 0}}, 0.0f);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "stepLength must be > 0");
          // Passed on after the message check, because the outer EXPECT_THROW has to see the
          // exception to check its type.
          throw;
        }
      },
      std::invalid_argument);
}

TEST(TransformUtilsTest, EncapsulateBounds) {
  using engine::Bounds;
  EXPECT_THROW(TransformUtils::encapsulateBounds({}), std::invalid_argument);
  // A zero box first starts the union afresh instead of pulling it to the origin.
  Bounds zero(Vec3(0), Vec3(0));
  // Bounds takes a centre and a size: a spans 4 to 6 on each axis, and b spans 7 to 9 in x.
  Bounds a(Vec3(5, 5, 5), Vec3(2, 2, 2));
  Bounds b(Vec3(8, 5, 5), Vec3(2, 2, 2));
  Bounds u = TransformUtils::encapsulateBounds({zero, a, b});
  EXPECT_VEC3_NEAR(u.min(), Vec3(4, 4, 4));
  EXPECT_VEC3_NEAR(u.max(), Vec3(9, 6, 6));
  Bounds m = a;
  // The margins go to min x, max x, min y and max y in that order: 4 - 1, 6 + 2, 4 - 3 and 6 + 4.
  // z is left as it was.
  TransformUtils::addMargin(m, 1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_VEC3_NEAR(m.min(), Vec3(3, 1, 4));
  EXPECT_VEC3_NEAR(m.max(), Vec3(8, 10, 6));
}

TEST(TransformUtilsTest, AnglesSignsAndSpacing) {
  struct AngleCase {
    float a, b, expected;
  };
  // The result is a - b brought within half a turn: 350 - 10 = 340 becomes -20, and -190 becomes
  // 170. Swapping the arguments flips the sign.
  for (auto c : {AngleCase{350, 10, -20}, AngleCase{10, 350, 20}, AngleCase{-190, 0, 170},
                 AngleCase{90, 45, 45}})
    EXPECT_FLOAT_EQ(TransformUtils::deltaAngle(c.a, c.b), c.expected) << c.a << " " << c.b;
  struct SignCase {
    float a, b;
    bool same;
  };
  // Zero goes with either sign, so 0 and -1 count as the same.
  for (auto c : {SignCase{0, -1, true}, SignCase{1, -1, false}, SignCase{-2, -3, true}, SignCase{0, 0, true},
                 SignCase{-1, 5, false}})
    EXPECT_EQ(TransformUtils::sameSign(c.a, c.b), c.same) << c.a << " " << c.b;
  // Neighbours are 1 + 0.5 = 1.5 apart, and three of them centred on 0 start at -1.5.
  EXPECT_EQ(TransformUtils::getEvenDistributionAroundCenter(1, 0.5f, 3), (std::vector<float>{-1.5f, 0.0f, 1.5f}));
  EXPECT_TRUE(TransformUtils::Approximately(1.0f, 1.4f, 0.5f));
  // The tolerance is taken as given; with 0, even a difference of 0.0001 counts.
  EXPECT_FALSE(TransformUtils::Approximately(1.0f, 1.0001f, 0.0f));
}

}  // namespace
}  // namespace vandoly

namespace vandoly {
namespace {

using engine::Vec3;

class MaxBoundsTest : public engine::testing::WorldTest {};

// The box starts as the holder's own position, which sets min x to -5. The visible cube at 1
// reaches half a unit further, to 1.5; the inactive one would have pushed max x to 40.5.
TEST_F(MaxBoundsTest, GrowsFromTheTransformByActiveRenderers) {
  auto& holder = makeObject("holder");
  holder.transform().setPosition({-5, 0, 0});
  engine::SceneObject* near = engine::createPrimitive(engine::PrimitiveType::Cube, &holder.transform());
  near->transform().setPosition({1, 0, 0});
  engine::SceneObject* hidden = engine::createPrimitive(engine::PrimitiveType::Cube, &holder.transform());
  hidden->transform().setPosition({40, 0, 0});
  hidden->setActive(false);
  engine::Bounds b = TransformUtils::getMaxBounds(holder.transform());
  EXPECT_VEC3_NEAR(b.min(), Vec3(-5, -0.5f, -0.5f));
  EXPECT_VEC3_NEAR(b.max(), Vec3(1.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace vandoly
