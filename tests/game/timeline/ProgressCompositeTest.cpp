/*
 * Checks how composite providers merge the remaining fractions of their members, where 1 means
 * nothing done and 0 means done, and how they come by those members. A composite with an empty
 * list gathers its members from the scene objects around it, while a list given beforehand is kept
 * and only filtered. Most tests therefore build the objects under an inactive root and activate it
 * last, so that the composite sees the finished setup. The last tests cover a helper that replaces
 * a composite's list, the reversed provider and the threshold condition.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "game/timeline/AdditiveProgressProvider.h"
#include "game/timeline/AndProgressProvider.h"
#include "game/timeline/CompositeProgressProviderChildrenSetter.h"
#include "game/timeline/OrProgressProvider.h"
#include "game/timeline/ProgressProviderCondition.h"
#include "game/timeline/ReverseProgressProvider.h"
#include "tests/game/timeline/ProgressFixture.h"

namespace vandoly {
namespace {

using testing::ProgressFixture;

class ProgressCompositeTest : public ProgressFixture {
 protected:
  // A composite of type T collecting one child provider per value.
  template <typename T>
  float combine(std::initializer_list<float> values) {
    engine::SceneObject& root = makeObject("Composite");
    // Children and composite are added while the root is inactive, so activation finds all the
    // members at once. A new root per call keeps the members of one combination out of the next.
    root.setActive(false);
    childProviders(root, values);
    auto& composite = *root.addComponent<T>();
    root.setActive(true);
    return composite.getProgress();
  }
};

TEST_F(ProgressCompositeTest, CombinationsOfMembers) {
  // The smallest member counts, less a leniency of 0.1: 0.05 − 0.1 = −0.05, so the result may drop
  // below 0. With no members the minimum stays at 1, which gives 0.9.
  EXPECT_FLOAT_EQ(combine<OrProgressProvider>({0.05f, 0.8f}), -0.05f);
  EXPECT_FLOAT_EQ(combine<OrProgressProvider>({}), 0.9f);
  EXPECT_FLOAT_EQ(combine<OrProgressProvider>({1.5f}), 0.9f) << "a member above 1 counts as 1";
  // The members are added up and taken from 1 without a clamp: 1 − (0.5 + 0.5) = 0, and a third
  // 0.5 gives −0.5. An empty sum leaves 1.
  EXPECT_FLOAT_EQ(combine<AdditiveProgressProvider>({0.5f, 0.5f}), 0.0f);
  EXPECT_FLOAT_EQ(combine<AdditiveProgressProvider>({0.5f, 0.5f, 0.5f}), -0.5f);
  EXPECT_FLOAT_EQ(combine<AdditiveProgressProvider>({}), 1.0f);
  // This one takes the mean, (0.2 + 0.6) / 2 = 0.4, and reports 1 when there is nothing to divide
  // by.
  EXPECT_FLOAT_EQ(combine<AndProgressProvider>({0.2f, 0.6f}), 0.4f);
  EXPECT_FLOAT_EQ(combine<AndProgressProvider>({}), 1.0f);
}

TEST_F(ProgressCompositeTest, StoreTheirLastResult) {
  engine::SceneObject& root = makeObject("Composite");
  childProviders(root, {0.5f, 0.5f, 0.5f});
  auto& additive = *root.addComponent<AdditiveProgressProvider>();
  // The return value is dropped on purpose: the call is made for the result it stores, 1 − 1.5 =
  // −0.5, unclamped like the returned one.
  additive.getProgress();
  EXPECT_FLOAT_EQ(additive.lastProgress, -0.5f);
}

TEST_F(ProgressCompositeTest, CollectsActiveProvidersOnItsObjectAndDirectChildrenOnly) {
  engine::SceneObject& root = makeObject("Composite");
  root.setActive(false);
  fixedProvider(root, 0.2f);                        // own object: taken
  fixedProvider(makeObject("Child", &root), 0.4f);  // direct child: taken
  engine::SceneObject& inactive = makeObject("Inactive", &root);
  // The members that must be left out read 0, so taking one in by mistake would lower the mean as
  // well as raise the count.
  fixedProvider(inactive, 0.0f);
  inactive.setActive(false);  // skipped
  fixedProvider(makeObject("Ignored", &root), 0.0f).ignoredByParentCompositeProgressProvider = true;
  engine::SceneObject& nested = makeObject("Nested", &root);
  auto& inner = *nested.addComponent<AndProgressProvider>();  // taken as one member
  fixedProvider(makeObject("Grandchild", &nested), 0.6f);     // only through the inner composite
  auto& outer = *root.addComponent<AndProgressProvider>();
  root.setActive(true);

  ASSERT_EQ(outer.providers.size(), 3u);
  // The order is the object's own provider first, then those of its children, which puts the
  // nested composite at index 2. It reads 0.6, the mean of its single member, so the outer mean is
  // 1.2 / 3 = 0.4.
  EXPECT_EQ(outer.providers[2], &inner);
  EXPECT_FLOAT_EQ(outer.getProgress(), (0.2f + 0.4f + 0.6f) / 3.0f);
}

TEST_F(ProgressCompositeTest, AnEditorListLosesOnlyItselfAndIgnoredProviders) {
  engine::SceneObject& root = makeObject("Composite");
  root.setActive(false);
  auto& composite = *root.addComponent<AndProgressProvider>();
  auto& far = fixedProvider(makeObject("Elsewhere"), 0.3f);
  auto& ignored = fixedProvider(makeObject("Ignored"), 0.0f);
  ignored.ignoredByParentCompositeProgressProvider = true;
  fixedProvider(makeObject("Child", &root), 0.0f);  // not searched: the list is given
  // The composite's own entry has to go, because reading it would call getProgress on itself
  // again. The far provider stays although it is not below the root.
  composite.providers = {&far, &composite, &ignored};
  root.setActive(true);

  ASSERT_EQ(composite.providers.size(), 1u);
  EXPECT_FLOAT_EQ(composite.getProgress(), 0.3f);
}

TEST_F(ProgressCompositeTest, DestroyedMembersNoLongerCount) {
  engine::SceneObject& root = makeObject("Composite");
  root.setActive(false);
  childProviders(root, {0.2f, 0.8f});
  auto& composite = *root.addComponent<AndProgressProvider>();
  root.setActive(true);
  // Destroyed after activation, when the list is already filled. The mean must drop the member
  // from the divisor too: 0.2 / 1, not 0.2 / 2.
  engine::destroyImmediate(&*root.children()[1]);
  EXPECT_FLOAT_EQ(composite.getProgress(), 0.2f);
}

TEST_F(ProgressCompositeTest, ChildrenSetterReplacesTheListOnActivation) {
  engine::SceneObject& root = makeObject("Composite");
  auto& composite = *root.addComponent<OrProgressProvider>();
  // Without leniency the composite hands through its smallest member unchanged, so the 0.25 below
  // can be compared directly.
  composite.leniency = 0.0f;
  auto& given = fixedProvider(makeObject("Given"), 0.25f);
  engine::SceneObject& setterHost = makeObject("Setter", &root);
  // The composite is already active here. Holding back only the setter's object lets both of its
  // fields be filled before activation makes it replace the list.
  setterHost.setActive(false);
  auto& setter = *setterHost.addComponent<CompositeProgressProviderChildrenSetter>();
  setter.progressProviders = {&given};
  setter.optionalCompositeProgressProvider = &composite;
  setterHost.setActive(true);
  EXPECT_FLOAT_EQ(composite.getProgress(), 0.25f);
}

TEST_F(ProgressCompositeTest, ReverseAndThresholdCondition) {
  engine::SceneObject& host = makeObject("Host");
  auto& member = fixedProvider(host, 0.3f);
  auto& reverse = *host.addComponent<ReverseProgressProvider>();
  EXPECT_FLOAT_EQ(reverse.getProgress(), 1.0f) << "nothing to reverse: nothing done";
  reverse.progressProvider = &member;
  EXPECT_FLOAT_EQ(reverse.getProgress(), 0.7f);

  auto& condition = *host.addComponent<ProgressProviderCondition>();
  // Without a provider the condition is not met. With one, it is met once the remaining fraction
  // has fallen to 0.1 or less, so 0.3 still fails.
  EXPECT_FALSE(condition.checkProgressCondition());
  condition.progressProvider = &member;
  EXPECT_FALSE(condition.checkProgressCondition());
  member.progress = 0.1f;
  EXPECT_TRUE(condition.checkProgressCondition()) << "at the threshold counts";
}

}  // namespace
}  // namespace vandoly
