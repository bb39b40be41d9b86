// The sample level content/Levels/AnimationToIKSampleLevel, played through
// the real input path: a tap on its pose button switches its step on, and
// the step's components, chained by their timers, fade the figure from its
// animation into IK (both hands up to their targets over 0.5 s), walk it to
// the step's marker (1 s, told to stop 0.25 s early, turning at the end) and
// hand it back to the animation (speed 1, "Dance", the solver fading out
// over 0.5 s from the next frame). Checked frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/services/PreferenceStore.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// What one frame shows, `seconds` after the tap.
struct Frame {
  float seconds = 0.0f;
  float weight = 0.0f;
  float toMarker = 0.0f;
  float leftHandToTarget = 0.0f;
  bool walking = false;
  bool idling = false;
  bool dancing = false;
  float speed = 0.0f;
  bool moving = false;    // the marker's object is on
  bool restored = false;  // the way back is on
};

class AnimationToIKSampleTest : public testing::StickFigureScene {
 protected:
  AnimationToIKSampleTest() {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    addMainCamera();
    level = engine::instantiate(loadTemplate("Levels/AnimationToIKSampleLevel"));
    figure = &find("Character/StickFigure");
    animator = figure->getComponent<engine::Animator>();
    ik = figure->getComponent<engine::BipedIK>();
  }
  ~AnimationToIKSampleTest() override { engine::Preferences::close(); }

  engine::SceneObject& find(const std::string& path) { return level->transform().find(path)->object(); }
  bool heading(const char* state) const {
    return animator->isInTransition() ? animator->nextStateInfo().isName(state)
                                      : animator->currentStateInfo().isName(state);
  }
  Frame record(float since) {
    Frame f;
    f.seconds = engine::Time::time() - since;
    f.weight = ik->positionWeight();
    f.toMarker =
        engine::math::distance(figure->transform().position(), find("Step/Destination").transform().position());
    f.leftHandToTarget = engine::math::distance(ik->effector(engine::BipedEffector::LeftHand)->bone()->position(),
                                                find("LeftHandTarget").transform().position());
    f.walking = heading("Walk");
    f.idling = heading("Idle");
    f.dancing = heading("Dance");
    f.speed = animator->speed();
    f.moving = find("Step/Destination").activeSelf();
    f.restored = find("Step/BackToAnimation").activeSelf();
    return f;
  }

  engine::SceneObject* level = nullptr;
  engine::SceneObject* figure = nullptr;
  engine::Animator* animator = nullptr;
  engine::BipedIK* ik = nullptr;
};

TEST_F(AnimationToIKSampleTest, TheStepFadesIntoIKWalksToItsMarkerAndFadesBackToTheAnimation) {
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/AnimationToIKSample.txt"));
  engine::SceneObject& step = find("Step");
  for (int n = 0; n < 30 && !step.activeSelf(); ++n) {
    stepFrames(1);
    if (!step.activeSelf()) {
      EXPECT_EQ(ik->positionWeight(), 0.0f) << "plain animation before the tap";
    }
  }
  ASSERT_TRUE(step.activeSelf()) << "the pose button starts the step";
  EXPECT_FALSE(find("Controls").activeSelf());
  const float tapped = engine::Time::time();
  const float animatedHand = record(tapped).leftHandToTarget;

  std::vector<Frame> frames;
  for (int n = 0; n < 150; ++n) {
    stepFrames(1);
    frames.push_back(record(tapped));
  }

  const float dt = 1.0f / 60.0f;
  for (size_t i = 1; i < frames.size(); ++i) {
    const Frame& was = frames[i - 1];
    const Frame& f = frames[i];
    SCOPED_TRACE(::testing::Message() << "at " << f.seconds << " s");
    if (!f.moving) {  // fading in
      EXPECT_GT(f.weight, was.weight);
      EXPECT_LE(f.seconds, 0.5f + 2 * dt);
      EXPECT_EQ(f.toMarker, frames[0].toMarker) << "stays put";
    } else if (!f.restored) {  // walking to the marker
      EXPECT_EQ(f.weight, 1.0f);
      EXPECT_LE(f.toMarker, was.toMarker);
      EXPECT_EQ(f.walking, f.seconds < 0.5f + 0.75f) << "told to stop 0.25 s before arriving";
      EXPECT_EQ(f.idling, !f.walking);
    } else {  // back to the animation
      EXPECT_LT(f.toMarker, 1e-4f);
      EXPECT_EQ(f.speed, 1.0f);
      EXPECT_TRUE(f.dancing);
      if (was.restored) {
        EXPECT_LE(f.weight, was.weight);
      } else {
        EXPECT_NEAR(f.seconds, 1.5f, 2 * dt) << "the way back starts when the walk has taken its second";
      }
    }
  }

  auto firstWhere = [&](auto&& condition) {
    for (const Frame& f : frames)
      if (condition(f)) return f;
    return frames.back();
  };
  const Frame armsUp = firstWhere([](const Frame& f) { return f.weight == 1.0f; });
  EXPECT_NEAR(armsUp.seconds, 0.5f, 2 * dt);
  EXPECT_LT(armsUp.leftHandToTarget, animatedHand * 0.5f) << "the hand reaches up toward its target";
  EXPECT_NEAR(firstWhere([](const Frame& f) { return f.moving; }).seconds, 0.5f, 2 * dt);
  const Frame back = firstWhere([](const Frame& f) { return f.restored; });
  const Frame fading = firstWhere([](const Frame& f) { return f.restored && f.weight < 1.0f; });
  EXPECT_NEAR(fading.seconds - back.seconds, dt, 1e-3f) << "the fade waits one frame";
  EXPECT_EQ(frames.back().weight, 0.0f);
  EXPECT_TRUE(engine::testing::sameRotation(figure->transform().rotation(),
                                            find("Step/Destination").transform().rotation(), 0.1f));
  EXPECT_FALSE(log.contains("does nothing"));
}

}  // namespace
}  // namespace vandoly
