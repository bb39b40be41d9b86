/*
 * Runs triggers and a listener against a provider whose value the tests set by hand, stepping
 * frames and checking both the state they hold and the calls their listeners get. The provider
 * counts down from 1, so completion is 1 minus its `progress`, and a new value is taken up when a
 * frame is stepped. Composite triggers follow their members at once, with no frame between.
 * Composite trees and listener hosts are built inactive and activated last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Time.h"
#include "game/timeline/AndProgressTrigger.h"
#include "game/timeline/OrProgressTrigger.h"
#include "game/timeline/ProgressListener.h"
#include "game/timeline/ProgressProviderTrigger.h"
#include "game/timeline/ProgressSpeedTrigger.h"
#include "tests/game/timeline/ProgressFixture.h"

namespace vandoly {
namespace {

using testing::ProgressFixture;

class ProgressTriggerTest : public ProgressFixture {
 protected:
  // Every value the trigger's listeners hear goes to `heard`.
  void record(ProgressTrigger& trigger) {
    trigger.listeners.add([this](bool v) { heard.push_back(v); });
  }
  std::vector<bool> heard;
};

TEST_F(ProgressTriggerTest, ProviderTriggerIsInRangeForItsCompletionWindow) {
  engine::SceneObject& host = makeObject("Trigger");
  auto& provider = fixedProvider(host, 1.0f);
  auto& trigger = *host.addComponent<ProgressProviderTrigger>();
  trigger.progressProvider = &provider;
  // Start 0.5 plus length 0.5 gives a window from 0.5 up to, but not including, 1.0, so a full
  // completion is out again.
  trigger.progress = 0.5f;
  trigger.progressRange = 0.5f;
  record(trigger);
  struct Case {
    float completion;
    bool inRange;
  };
  for (const Case& c : {Case{0.4f, false}, Case{0.5f, true}, Case{0.99f, true}, Case{1.0f, false}}) {
    provider.progress = 1.0f - c.completion;
    stepFrames(1);
    EXPECT_EQ(trigger.isInRange(), c.inRange) << "completion " << c.completion;
  }
  // The trigger starts outside, and the cases give out, in, in, out: two changes.
  EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "listeners hear changes only";

  trigger.reverse = true;
  provider.progress = 0.6f;  // completion 0.4: outside, so in range when reversed
  stepFrames(1);
  EXPECT_TRUE(trigger.isInRange());
}

TEST_F(ProgressTriggerTest, AndAndOrCombineTheirMembers) {
  engine::SceneObject& root = makeObject("Combined");
  // Inactive while the tree is built, so that both composites wake with their members already in
  // place.
  root.setActive(false);
  std::vector<ProgressTrigger*> members;
  for (int i = 0; i < 2; ++i) members.push_back(makeObject("Member", &root).addComponent<ProgressTrigger>());
  auto& both = *root.addComponent<AndProgressTrigger>();
  auto& either = *makeObject("Either", &root).addComponent<OrProgressTrigger>();  // sees no members of its own
  root.setActive(true);

  ASSERT_EQ(both.triggerCount, 3) << "the other composite on a child is a member too";
  members[0]->setInRange(true);
  EXPECT_FALSE(both.isInRange());
  members[1]->setInRange(true);
  // `either` has no members to drive it, so its state is set directly; it is the third of the
  // three that `both` needs.
  either.setInRange(true);
  EXPECT_TRUE(both.isInRange());
  members[0]->setInRange(false);
  EXPECT_FALSE(both.isInRange());

  engine::SceneObject& orRoot = makeObject("Or");
  orRoot.setActive(false);
  auto& a = *makeObject("A", &orRoot).addComponent<ProgressTrigger>();
  auto& b = *makeObject("B", &orRoot).addComponent<ProgressTrigger>();
  auto& some = *orRoot.addComponent<OrProgressTrigger>();
  orRoot.setActive(true);
  a.setInRange(true);
  b.setInRange(true);
  a.setInRange(false);
  EXPECT_TRUE(some.isInRange());
  b.setInRange(false);
  EXPECT_FALSE(some.isInRange());
}

// The destructor clears the listeners while the base class's `heard` still exists, so a teardown
// after that cannot write to a vector that is gone.
class ProgressSpeedTriggerTest : public ProgressTriggerTest {
 protected:
  ProgressSpeedTriggerTest() {
    engine::SceneObject& host = makeObject("Speed");
    provider = &fixedProvider(host, 1.0f);
    trigger = host.addComponent<ProgressSpeedTrigger>();
    trigger->progressProvider = provider;
    trigger->maxProgressPerTenthOfSecond = 0.05f;
  }
  // The world's teardown deactivates the trigger, which tells its listeners.
  ~ProgressSpeedTriggerTest() override { trigger->listeners.clear(); }
  // Completion grows by `perTenth` every tenth of a second for `seconds`.
  void advance(float perTenth, float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.35 s is 21 frames, where truncation alone could
    // give 20 if the float product falls just short.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // A tenth of a second is six frames at 60 per second, so 0.1 per tenth takes 1/60 off the
      // provider each frame.
      provider->progress -= perTenth / 6.0f;
      stepFrames(1);
    }
  }
  CustomValueProgressProvider* provider = nullptr;
  ProgressSpeedTrigger* trigger = nullptr;
};

TEST_F(ProgressSpeedTriggerTest, StaysOutUntilCompletionHasBegun) {
  stepSeconds(1.0f);
  EXPECT_FALSE(trigger->isInRange());
  EXPECT_FLOAT_EQ(trigger->accumulatedProgress, 0.0f);
}

TEST_F(ProgressSpeedTriggerTest, EntersWhenFastAndLeaves075SecondsAfterSlowingDown) {
  advance(0.1f, 0.35f);
  EXPECT_TRUE(trigger->isInRange());
  advance(0.0f, 0.7f);
  EXPECT_TRUE(trigger->isInRange()) << "the leave waits 0.75 s after the first slow tick";
  // Completion has now stood still for 0.9 s: the 0.75 s wait plus 0.15 s for the tick that
  // notices the slowdown.
  advance(0.0f, 0.2f);
  EXPECT_FALSE(trigger->isInRange());
}

TEST_F(ProgressSpeedTriggerTest, AFastTickCancelsThePendingLeave) {
  record(*trigger);
  advance(0.1f, 0.35f);
  advance(0.0f, 0.3f);  // a leave is pending
  advance(0.1f, 0.2f);  // fast again before it ran
  // With the 0.2 s before it, this runs past the time the leave was due, so one still pending
  // would have added a false to `heard`.
  advance(0.1f, 0.7f);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "never left in between";
}

TEST_F(ProgressSpeedTriggerTest, DeactivationLeavesTheRange) {
  advance(0.1f, 0.35f);
  ASSERT_TRUE(trigger->isInRange());
  trigger->object().setActive(false);
  EXPECT_FALSE(trigger->isInRange());
}

class ProgressListenerTest : public ProgressFixture {
 protected:
  // The host stays inactive until provider, update type and callback are set, so the listener
  // wakes fully configured. After a second call `provider` is the newest one, while earlier
  // listeners live on and write to the same vectors.
  ProgressListener& makeListener(ProgressListener::UpdateType type) {
    engine::SceneObject& host = makeObject("Listener");
    host.setActive(false);
    provider = &fixedProvider(host, 0.5f);
    auto& listener = *host.addComponent<ProgressListener>();
    listener.progressProvder = provider;
    listener.updateType = type;
    listener.listeners.add([this](float v) {
      values.push_back(v);
      inFixedStep.push_back(engine::Time::inFixedStep());
    });
    host.setActive(true);
    return listener;
  }
  CustomValueProgressProvider* provider = nullptr;
  std::vector<float> values;
  std::vector<bool> inFixedStep;
};

TEST_F(ProgressListenerTest, CallsOnlyWhenTheValueChanges) {
  ProgressListener& listener = makeListener(ProgressListener::UpdateType::EveryFrame);
  // The offset is added after the multiplication: 0.5 * 2 + 1 = 2.0 at first, 0.25 * 2 + 1 = 1.5
  // later.
  listener.offset = 1.0f;
  listener.multiplier = 2.0f;
  stepFrames(5);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_FLOAT_EQ(values[0], 2.0f);
  provider->progress = 0.25f;
  stepFrames(1);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[1], 1.5f);
  listener.setEnabled(false);
  provider->progress = 0.0f;
  stepFrames(1);
  EXPECT_EQ(values.size(), 2u) << "a disabled listener does not tick";
}

TEST_F(ProgressListenerTest, EasesAndScalesByFrameTime) {
  ProgressListener& listener = makeListener(ProgressListener::UpdateType::EveryFrame);
  // InQuad squares the value, 0.5 to 0.25, and the frame time of 1/60 s then scales it to about
  // 0.00417.
  listener.ease = engine::Ease::InQuad;
  listener.applyTimeScale = true;
  stepFrames(4);
  ASSERT_EQ(values.size(), 4u) << "the stored scaled value differs from the provider's, so it calls every frame";
  EXPECT_NEAR(values.back(), 0.25f / 60.0f, 1e-6f);
}

TEST_F(ProgressListenerTest, TicksInEveryPhaseItCanName) {
  using U = ProgressListener::UpdateType;
  for (U type : {U::EveryFrame, U::PhysicsStep, U::EndOfFrame, U::AfterAnimation}) {
    values.clear();
    inFixedStep.clear();
    // Listeners from earlier rounds are still there but stay silent because their providers have
    // not changed, so the single value comes from the new one.
    makeListener(type);
    stepFrames(3);
    ASSERT_EQ(values.size(), 1u) << "update type " << static_cast<int>(type);
    EXPECT_EQ(inFixedStep[0], type == U::PhysicsStep);
  }
}

}  // namespace
}  // namespace vandoly
