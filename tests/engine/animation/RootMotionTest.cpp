// Root motion: the animator moving its object, the switch, and behaviours
// that take the motion over.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "tests/engine/animation/AnimationRig.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

// Takes the motion and ignores it, remembering what it was handed.
class RootMotionCatcher : public Behaviour {
 public:
  int calls = 0;
  Vec3 lastDelta{0.0f};
  // Reads the delta during the callback, so the tests can check that the motion is already in
  // place when a handler runs.
  void onRootMotion() override {
    ++calls;
    lastDelta = getComponent<Animator>()->deltaPosition();
  }
};

// Applies the motion to the parent instead of the animated object.
class MoveParentToRoot : public Behaviour {
 public:
  // rootPosition() is where the animated object would have gone. Handing it to the parent works
  // because the child sits at the parent's origin; a local offset would be added again on each
  // call. The object must have a parent.
  void onRootMotion() override { transform().parent()->setPosition(getComponent<Animator>()->rootPosition()); }
};

// Leaves onRootMotion() alone, so having it on the object must not count as taking the motion
// over.
class UnrelatedBehaviour : public Behaviour {};

// Takes the motion over and fails every time.
class BrokenRootMotion : public Behaviour {
 public:
  void onRootMotion() override { throw std::runtime_error("no ground"); }
};

// These run before the tests start and give each behaviour its base and its name. The name is what
// the log prints when a handler throws, as "RootMotionTest.Broken" does below.
const TypeRegistration<RootMotionCatcher, Behaviour> catcherType("RootMotionTest.Catcher");
const TypeRegistration<MoveParentToRoot, Behaviour> moverType("RootMotionTest.MoveParentToRoot");
const TypeRegistration<UnrelatedBehaviour, Behaviour> unrelatedType("RootMotionTest.Unrelated");
const TypeRegistration<BrokenRootMotion, Behaviour> brokenType("RootMotionTest.Broken");

// Starts each test at the beginning of Walk. It carries the root 1 unit along z per second, so the
// expected distance equals the seconds advanced.
class RootMotion : public AnimationRig {
 protected:
  RootMotion() {
    animator->play("Walk", 0, 0.0f);  // 1 forward per loop of 1 s
  }
  Vec3 heroPosition() const { return hero.transform().position(); }
};

TEST_F(RootMotion, TheSwitchLetsTheAnimatorMoveItsObject) {
  animator->applyRootMotion = true;
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 0.5f));
  // From 0.5 to 1.5: half a unit to the loop's end and half from the next start. Subtracting the
  // two curve samples alone would give 0.
  animator->update(1.0f);  // across the loop: the rest of one, the start of the next
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 1.5f));
  // From 1.5 to 3.75, with whole loops in between: 0.5 + 1 + 1 - 0.25 = 2.25.
  animator->update(2.25f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 3.75f));
}

TEST_F(RootMotion, MotionFollowsTheWayTheObjectFaces) {
  // A quarter turn about y takes forward from z to x. The reported delta is turned as well, so it
  // is in world space.
  hero.transform().setRotation(math::fromEuler(0.0f, 90.0f, 0.0f));
  animator->applyRootMotion = true;
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0.5f, 0, 0));
  EXPECT_VEC3_NEAR(animator->deltaPosition(), Vec3(0.5f, 0, 0));
}

TEST_F(RootMotion, TurnsAccumulate) {
  AnimationClip& turning = makeClip("Turn", 1.0f, true);
  // A quarter turn per loop, so the total angle is 90 degrees times the loops played.
  turning.rootMotion.rotation = {{0.0f, identityRotation()}, {1.0f, math::fromEuler(0.0f, 90.0f, 0.0f)}};
  turning.rootMotion.position = {{0.0f, Vec3(0.0f)}, {1.0f, Vec3(0.0f)}};
  AnimatorController& c = makeController("Turning");
  addState(c, "Turn", &turning);
  animator->setController(&c);
  animator->applyRootMotion = true;
  animator->update(0.5f);
  EXPECT_ROT_NEAR(hero.transform().rotation(), math::fromEuler(0.0f, 45.0f, 0.0f));
  // From 0.5 to 2.0 is one and a half loops, 135 degrees more on top of 45.
  animator->update(1.5f);
  EXPECT_ROT_NEAR(hero.transform().rotation(), math::fromEuler(0.0f, 180.0f, 0.0f));
}

TEST_F(RootMotion, WithTheSwitchOffTheMotionIsOnlyReported) {
  hero.transform().setPosition(Vec3(1, 0, 0));
  // Before the first advance there is no motion, so this is just the object's own position.
  EXPECT_VEC3_NEAR(animator->rootPosition(), Vec3(1, 0, 0));  // nothing measured yet
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(1, 0, 0));
  EXPECT_VEC3_NEAR(animator->deltaPosition(), Vec3(0, 0, 0.5f));
  // The object's position plus the last delta: what applying the motion would have given.
  EXPECT_VEC3_NEAR(animator->rootPosition(), Vec3(1, 0, 0.5f));
}

TEST_F(RootMotion, TheFrameHandsItOverAfterTheAnimationPhase) {
  animator->applyRootMotion = true;
  // 60 frames are 1 s, one full loop. Motion applied twice in a frame would show as 2.
  stepFrames(60);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 1.0f));
}

TEST_F(RootMotion, JumpsInTimeMoveNothing) {
  animator->applyRootMotion = true;
  animator->play("Walk", 0, 0.9f);
  animator->update(0.0f);
  // Read as time passing, 0.9 to 0.1 would be a step of 0.2 over the loop's end, or of -0.8
  // backwards.
  animator->play("Walk", 0, 0.1f);
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 0));
  EXPECT_VEC3_NEAR(animator->deltaPosition(), Vec3(0, 0, 0));
}

TEST_F(RootMotion, ABehaviourThatOverridesTheCallbackTakesTheMotionOver) {
  animator->applyRootMotion = true;
  auto* catcher = hero.addComponent<RootMotionCatcher>();
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(catcher->calls, 1);
  EXPECT_VEC3_NEAR(catcher->lastDelta, Vec3(0, 0, 0.5f));
  // One call from the direct update() and one from each of three frames make four.
  stepFrames(3);
  EXPECT_EQ(catcher->calls, 4);  // every frame the animator advances
}

TEST_F(RootMotion, TheCallbackComesWithTheSwitchOffToo) {
  auto* catcher = hero.addComponent<RootMotionCatcher>();
  // The switch decides whether the animator moves the object itself; a handler is called either
  // way.
  animator->update(0.25f);
  EXPECT_EQ(catcher->calls, 1);
  EXPECT_VEC3_NEAR(catcher->lastDelta, Vec3(0, 0, 0.25f));
}

TEST_F(RootMotion, AHandlerMayApplyTheMotionElsewhere) {
  SceneObject& character = makeObject("Character");
  hero.transform().setParent(&character.transform(), false);
  hero.addComponent<MoveParentToRoot>();
  animator->applyRootMotion = true;
  // 30 frames carry the root half a unit. The hero's local position must stay zero, or the motion
  // would have been applied to both objects.
  stepFrames(30);
  EXPECT_VEC3_NEAR(character.transform().position(), Vec3(0, 0, 0.5f));
  EXPECT_VEC3_NEAR(hero.transform().localPosition(), Vec3(0, 0, 0));
}

TEST_F(RootMotion, OnlyLiveOverridingBehavioursTakeItOver) {
  animator->applyRootMotion = true;
  hero.addComponent<UnrelatedBehaviour>();
  auto* catcher = hero.addComponent<RootMotionCatcher>();
  // A disabled handler does not hold the motion back: the animator moves the object itself, as if
  // no handler were there.
  catcher->setEnabled(false);
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(heroPosition(), Vec3(0, 0, 0.5f));
  EXPECT_EQ(catcher->calls, 0);
}

TEST_F(RootMotion, ADisabledAnimatorHandsNothingOverInTheFrame) {
  auto* catcher = hero.addComponent<RootMotionCatcher>();
  animator->setEnabled(false);
  // Goes through the frame, since it is the frame that must pass over a disabled animator.
  stepFrames(2);
  EXPECT_EQ(catcher->calls, 0);
}

TEST_F(RootMotion, AHandlerThatThrowsIsLoggedAndTheNextHandlerStillTakesTheMotion) {
  // Added ahead of the catcher. Its exception must be caught for each handler on its own, or the
  // catcher would not get its two calls.
  hero.addComponent<BrokenRootMotion>();
  auto* catcher = hero.addComponent<RootMotionCatcher>();
  stepFrames(2);
  EXPECT_EQ(catcher->calls, 2);
  EXPECT_EQ(log.count("runtime_error in RootMotionTest.Broken on Hero: no ground"), 2);  // called again each frame
}

}  // namespace
}  // namespace engine::testing
