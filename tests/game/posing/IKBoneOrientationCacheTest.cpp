/*
 * Checks the store that keeps one child orientation per effector of a solver, taken from the bones
 * of the sample character. generate() makes or reuses the children and writes the bones' places
 * into them, getCachedOrientation() finds a child by type through a list that it fills on first
 * use, and isPositionChanged() compares the stored places with the live bones. Each test begins
 * with generate(), and two of them then have to fill or empty the list by hand.
 */
#include "game/posing/IKBoneOrientationCache.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKBoneOrientation.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::BipedEffector;

class IKBoneOrientationCacheTest : public testing::IKFigureFixture {
 protected:
  IKBoneOrientationCacheTest() {
    snapshot = makeObject("Target Orientation").addComponent<IKBoneOrientationCache>();
    snapshot->ik = ik;
  }

  // Searches the hierarchy instead of asking the store, so counting the children neither fills its
  // list nor relies on it.
  std::vector<IKBoneOrientation*> children() {
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(snapshot->transform(), found, 2, true);
    return found;
  }

  IKBoneOrientationCache* snapshot = nullptr;
};

TEST_F(IKBoneOrientationCacheTest, GenerateMakesNineChildrenInEffectorOrderOnTheBones) {
  snapshot->generate();
  const std::vector<IKBoneOrientation*> found = children();
  ASSERT_EQ(found.size(), 9u);
  // The children's order matches the enum's values from 0 to 8, which is why the right foot is
  // expected at index 8. Reordering the effectors would break this.
  for (int i = 0; i < 9; ++i) {
    const auto type = static_cast<BipedEffector>(i);
    EXPECT_EQ(found[i]->type, type);
    EXPECT_EQ(found[i]->object().name(), engine::EnumNames<BipedEffector>::names[i].first);
    EXPECT_VEC3_NEAR(found[i]->transform().position(), bone(type).position());
  }
  EXPECT_VEC3_NEAR(snapshot->transform().position(), figure.transform().position());
  EXPECT_EQ(snapshot->getCachedOrientation(BipedEffector::RightFoot), found[8]);
}

TEST_F(IKBoneOrientationCacheTest, GenerateAgainReusesTheChildrenAndResavesTheBones) {
  snapshot->generate();
  engine::Transform& hand = bone(BipedEffector::RightHand);
  hand.setPosition(hand.position() + engine::Vec3(0.0f, 0.5f, 0.0f));
  snapshot->generate();
  ASSERT_EQ(children().size(), 9u);
  EXPECT_VEC3_NEAR(snapshot->getCachedOrientation(BipedEffector::RightHand)->transform().position(), hand.position());
}

TEST_F(IKBoneOrientationCacheTest, TheLaterChildOfATypeWins) {
  snapshot->generate();
  auto* extra = makeObject("Second Left Hand", &snapshot->object()).addComponent<IKBoneOrientation>();
  extra->type = BipedEffector::LeftHand;
  // Emptying the list makes the next lookup collect the children afresh, so that it comes across
  // the added one.
  snapshot->orientations.clear();
  EXPECT_EQ(snapshot->getCachedOrientation(BipedEffector::LeftHand), extra);
}

TEST_F(IKBoneOrientationCacheTest, PositionChangedOnlyBeyondTheVariance) {
  snapshot->generate();
  snapshot->saveBoneOrientations();  // the list is filled by the first lookup, not by generate
  engine::Transform& foot = bone(BipedEffector::LeftFoot);
  const engine::Vec3 saved = foot.position();
  // One bone moved by 0.09 stays within the variance of 0.1, and the same bone at 0.11 is enough
  // to report a change.
  foot.setPosition(saved + engine::Vec3(0.09f, 0.0f, 0.0f));
  EXPECT_FALSE(snapshot->isPositionChanged(0.1f));
  foot.setPosition(saved + engine::Vec3(0.11f, 0.0f, 0.0f));
  EXPECT_TRUE(snapshot->isPositionChanged(0.1f));
}

TEST_F(IKBoneOrientationCacheTest, ClearDestroysTheChildrenAndAStartedOrientationFindsItsSolver) {
  snapshot->generate();
  snapshot->clear();
  // The children are only counted after a frame, which gives their destruction time to take
  // effect.
  stepFrames(1);
  EXPECT_TRUE(children().empty());
  EXPECT_EQ(snapshot->getCachedOrientation(BipedEffector::Body), nullptr);

  auto* placed = makeObject("RightHand", &snapshot->object()).addComponent<IKBoneOrientation>();
  placed->type = BipedEffector::RightHand;
  // Nothing here assigns the solver or the bone. The orientation picks up both in its first frame,
  // from its place below the store and its type.
  stepFrames(1);
  EXPECT_EQ(placed->ik.get(), ik);
  EXPECT_EQ(placed->bone.get(), &bone(BipedEffector::RightHand));
}

}  // namespace
}  // namespace vandoly
