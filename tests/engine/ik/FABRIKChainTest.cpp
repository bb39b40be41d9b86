/*
 * Checks the FABRIK solver at two levels: as a component that moves a chain of transforms, and as
 * a plain function working on points. The fixture nests four bones inside one another and puts the
 * component on a separate object, so the chain is known to it only through setBones. Tests then
 * set a target or weight, step a frame and compare the bones with the upright rest pose, whose tip
 * is at (0, 2.5, 0).
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ik/FABRIKChain.h"
#include "engine/ik/FabrikSolver.h"
#include "engine/math/Vector.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Four bones 0.5 apart straight up from (0, 1, 0): a chain 1.5 long.
class FABRIKChainTest : public testing::WorldTest {
 protected:
  FABRIKChainTest() {
    Transform* parent = &makeObject("Tail").transform();
    for (int i = 0; i < 4; ++i) {
      Transform& t = SceneObject::create("Bone" + std::to_string(i), parent)->transform();
      t.setPosition({0.0f, 1.0f + 0.5f * static_cast<float>(i), 0.0f});
      bones.push_back(&t);
      // Each bone becomes the parent of the next. Without this they would be siblings, and the
      // chain would be rejected because its bones are not below one another.
      parent = &t;
    }
    chain = makeObject("Chain").addComponent<FABRIKChain>();
    chain->setBones(std::vector<Ref<Transform>>(bones.begin(), bones.end()));
  }

  // Gives one length per neighbouring pair, so three for the four bones.
  std::vector<float> lengths() const {
    std::vector<float> out;
    for (size_t i = 1; i < bones.size(); ++i) out.push_back(math::distance(bones[i - 1]->position(), bones[i]->position()));
    return out;
  }

  std::vector<Transform*> bones;
  FABRIKChain* chain;
};

TEST_F(FABRIKChainTest, ANewChainHoldsItsPoseUntilGivenATarget) {
  ASSERT_TRUE(chain->isReady());
  EXPECT_EQ(chain->baseBone(), bones.front());
  EXPECT_EQ(chain->tipBone(), bones.back());
  stepFrames(2);
  EXPECT_VEC3_NEAR(bones.back()->position(), Vec3(0.0f, 2.5f, 0.0f));
}

TEST_F(FABRIKChainTest, ReachesAReachableTargetKeepingBaseAndLengths) {
  // About 1.24 from the base, within the chain's 1.5.
  const Vec3 target{0.8f, 1.9f, 0.3f};
  chain->setTargetPosition(target);
  stepFrames(1);
  EXPECT_LT(math::distance(bones.back()->position(), target), 2.0f * chain->tolerance);
  EXPECT_VEC3_NEAR(bones.front()->position(), Vec3(0.0f, 1.0f, 0.0f));
  for (float l : lengths()) EXPECT_NEAR(l, 0.5f, 1e-4f);
}

TEST_F(FABRIKChainTest, StretchesStraightTowardAnUnreachableTarget) {
  // The offset from the base is (4, 0, 3), 5 long, so the direction is (0.8, 0, 0.6). The tip must
  // end 1.5 along it, at (1.2, 1, 0.9), and the other bones at 0.5 and 1.0.
  const Vec3 target{4.0f, 1.0f, 3.0f};
  chain->setTargetPosition(target);
  stepFrames(1);
  const Vec3 direction = math::normalized(target - Vec3(0.0f, 1.0f, 0.0f));
  for (size_t i = 1; i < bones.size(); ++i)
    EXPECT_VEC3_NEAR(bones[i]->position(), Vec3(0.0f, 1.0f, 0.0f) + direction * (0.5f * static_cast<float>(i)));
}

TEST_F(FABRIKChainTest, WeightBlendsFromTheAnimationAndZeroHandsThePoseBack) {
  chain->setTargetPosition({1.0f, 1.5f, 0.0f});
  chain->setPositionWeight(0.0f);
  stepFrames(1);
  EXPECT_VEC3_NEAR(bones.back()->position(), Vec3(0.0f, 2.5f, 0.0f));

  chain->setPositionWeight(1.0f);
  stepFrames(1);
  const Vec3 full = bones.back()->position();
  chain->setPositionWeight(0.5f);
  stepFrames(1);
  const Vec3 half = bones.back()->position();
  // Half weight should bring the tip about midway between its animated and its fully solved place.
  // The wide tolerance accepts a path that is not quite straight.
  EXPECT_LT(math::distance(half, (full + Vec3(0.0f, 2.5f, 0.0f)) * 0.5f), 0.05f);

  // No step follows, so disabling must restore the pose by itself.
  chain->setEnabled(false);
  EXPECT_VEC3_NEAR(bones.back()->position(), Vec3(0.0f, 2.5f, 0.0f));
}

TEST_F(FABRIKChainTest, BadChainsSwitchItOffWithOneErrorAndBadValuesAreRefused) {
  chain->setBones({bones[0]});
  stepFrames(3);
  EXPECT_FALSE(chain->isReady());
  EXPECT_EQ(log.count("FABRIKChain on \"Chain\": it needs at least two bones, it has 1"), 1);

  // No frame is stepped between the call and the check, so setBones examines the chain at once. A
  // good chain further down makes the component work again.
  chain->setBones({bones[2], bones[1]});
  EXPECT_TRUE(log.contains("\"bones[1]\" is not below \"bones[0]\""));

  chain->setBones({bones[0], nullptr});
  EXPECT_TRUE(log.contains("\"bones[1]\" is empty"));

  chain->setBones(std::vector<Ref<Transform>>(bones.begin(), bones.end()));
  // The NaN target that follows must leave this one in place. For the weight, NaN is refused while
  // 2 is clamped to 1.
  chain->setTargetPosition({0.5f, 2.0f, 0.0f});
  chain->setTargetPosition({std::nanf(""), 0.0f, 0.0f});
  chain->setPositionWeight(std::nanf(""));
  chain->setPositionWeight(2.0f);
  EXPECT_VEC3_NEAR(chain->targetPosition(), Vec3(0.5f, 2.0f, 0.0f));
  EXPECT_EQ(chain->positionWeight(), 1.0f);
  stepFrames(1);
  EXPECT_LT(math::distance(bones.back()->position(), Vec3(0.5f, 2.0f, 0.0f)), 0.002f);
}

TEST(FabrikSolverTest, ReportsPassesAndReachability) {
  // solveFabrik changes the points in place, so each call below starts from the shape the previous
  // one left. The lengths are measured once, as 1 and 1.
  std::vector<Vec3> points{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
  const std::vector<float> lengths = ik::segmentLengths(points);
  // The tip is already on the target, so the solver reports success without a single pass.
  ik::FabrikResult done = ik::solveFabrik(points, lengths, {0, 2, 0}, 5, 1e-4f);
  EXPECT_EQ(done.iterations, 0);
  EXPECT_TRUE(done.reachable);

  ik::FabrikResult bent = ik::solveFabrik(points, lengths, {1, 1, 0}, 20, 1e-4f);
  EXPECT_TRUE(bent.reachable);
  EXPECT_LT(bent.tipDistance, 1e-4f);
  EXPECT_GT(bent.iterations, 0);

  // The target is 5 from the base and the chain is 2 long, so the tip stops at (0, -2, 0), still 3
  // short.
  ik::FabrikResult far = ik::solveFabrik(points, lengths, {0, -5, 0}, 20, 1e-4f);
  EXPECT_FALSE(far.reachable);
  EXPECT_NEAR(far.tipDistance, 3.0f, 1e-4f);
  EXPECT_VEC3_NEAR(points[2], Vec3(0, -2, 0));
}

}  // namespace
}  // namespace engine
