/*
 * Steps a simulated game loop to check how a UITransition covers the view, runs an action and
 * uncovers again. The tests read the cover's alpha, a flag set by the action, and a Ref that turns
 * false once the transition is destroyed. The last test drives the same cover through a
 * TransitionFade and compares frame numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "game/common/TransformUtils.h"
#include "game/ui/TransitionFade.h"
#include "game/ui/UITransition.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

class TransitionTest : public testing::LoopFixture {
 protected:
  TransitionTest() { writeScreen("Transition", "UITransition"); }

  UITransition& newTransition() {
    return *engine::instantiate(*engine::Resources::load<UITransition>("UI/Transition"));
  }
};

// An action that holds the cover for `frames` frames and marks its end.
engine::Routine holdFor(int frames, bool& ended) {
  // With zero frames the routine never suspends. The flag is held by reference, so the caller's
  // variable must outlive the routine.
  for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
  ended = true;
}

TEST_F(TransitionTest, TheViewStaysCoveredUntilTheActionEnds) {
  UITransition& transition = newTransition();
  // The transition goes away during the test, so its end is checked through this Ref and not
  // through the reference above.
  engine::Ref<UITransition> alive = &transition;
  bool ended = false;
  transition.transition([&ended] { return holdFor(30, ended); });
  auto* cover = transition.image.get();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->alpha(), 0.0f);

  stepSeconds(0.55f);  // covered, the action half way
  EXPECT_FALSE(ended);
  EXPECT_FLOAT_EQ(cover->alpha(), 1.0f);
  stepSeconds(0.4f);
  EXPECT_FALSE(ended);
  EXPECT_FLOAT_EQ(cover->alpha(), 1.0f);
  stepSeconds(0.2f);  // the action ended: uncovering
  EXPECT_TRUE(ended);
  EXPECT_LT(cover->alpha(), 1.0f);
  ASSERT_TRUE(alive);
  stepSeconds(0.5f);
  EXPECT_FALSE(alive);  // gone once uncovered
}

TEST_F(TransitionTest, ATransitionWithoutAnImageStillRunsItsAction) {
  auto& bare = addLive<UITransition>("Bare");
  engine::Ref<UITransition> alive = &bare;
  bool ended = false;
  bare.transition([&ended] { return holdFor(1, ended); });
  EXPECT_TRUE(log.contains("UITransition Bare has no image to cover the view; running its action uncovered"));
  stepSeconds(0.6f);
  EXPECT_TRUE(ended);
  stepSeconds(0.5f);
  EXPECT_FALSE(alive);
}

TEST_F(TransitionTest, ATransitionFadeCallsItsListenersOneFrameAfterFullCover) {
  GameManager& manager = addLive<GameManager>("GameManager", [](GameManager& m) {
    m.loadLevelOnStart = false;
    m.gameTransition = engine::Resources::load<UITransition>("UI/Transition");
  });
  long invokedAt = -1;
  auto& fade = addLive<TransitionFade>("Fade", [&](TransitionFade& f) {
    f.transitionInDuration = 0.2f;
    f.color = engine::Color(1.0f, 0.0f, 0.0f, 0.9f);
    f.action.add([&invokedAt] { invokedAt = engine::Time::frameCount(); });
  });
  (void)fade;
  (void)manager;
  // The cover is looked up in the scene because the fade, not the test, brings it there.
  auto* cover = TransformUtils::findInScene<UITransition>(1)->image.get();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(invokedAt, -1);  // not at activation
  long coveredAt = -1;
  // Stops at the call or after 40 frames, so a call that never comes fails the checks below
  // instead of hanging. Full cover here means the fade colour's own alpha, 0.9, and only the first
  // frame that reaches it is kept.
  for (int frame = 0; frame < 40 && invokedAt < 0; ++frame) {
    stepFrames(1);
    if (coveredAt < 0 && engine::math::approximately(cover->alpha(), 0.9f)) coveredAt = engine::Time::frameCount();
  }
  ASSERT_GE(coveredAt, 0);
  EXPECT_EQ(invokedAt, coveredAt + 1);
  EXPECT_EQ(cover->color.r, 1.0f);
}

}  // namespace
}  // namespace vandoly
