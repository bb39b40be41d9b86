// The animator action components on the sample character: each acts when
// its object activates, as a step or a listener list would switch it on.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/ListenerList.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/posing/AnimationSpeedController.h"
#include "game/posing/AnimationUtils.h"
#include "game/posing/CrossFadeAnimation.h"
#include "game/posing/DelayedTriggerAnimation.h"
#include "game/posing/IgnoreAnimationRootMotion.h"
#include "game/posing/ManualRootMotion.h"
#include "game/posing/MoveAnimatorCharacterTo.h"
#include "game/posing/PinAnimatorBone.h"
#include "game/posing/PlayAnimationByClip.h"
#include "game/posing/SetAnimationBool.h"
#include "game/posing/SetAnimatorSpeed.h"
#include "game/posing/SetAnimatorTime.h"
#include "game/posing/SetPinAnimatorBoneWeight.h"
#include "game/posing/TriggerAnimation.h"
#include "game/posing/TriggerRandomAnimations.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::testing::sameRotation;
using engine::testing::vecNear;

class AnimatorActionTest : public testing::StickFigureScene {
 protected:
  // One frame passes before a test body runs, so the figure already stands in Idle, which several
  // tests below take as their starting point.
  AnimatorActionTest() : figure(instantiateFigure()), animator(figure.getComponent<engine::Animator>()) {
    stepFrames(1);
  }

  // A component on an inactive object, to be given its fields and switched on.
  template <typename T>
  T& inactiveWith(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& holder = makeObject(name, parent);
    // The object is switched off before the component is added. In the other order the component
    // would act at once, with its default fields.
    holder.setActive(false);
    return *holder.addComponent<T>();
  }
  // Switches the whole object and not the component alone, because activation and deactivation of
  // the object are what these components react to.
  static void activate(engine::Component& c, bool on = true) { c.object().setActive(on); }

  // During a transition the current state is still the one being left, so the next state is asked
  // instead. In a blend from Idle to Kick this is true for Kick from the first frame of the blend,
  // and already false for Idle.
  bool headingFor(const char* state) const {
    return animator->isInTransition() ? animator->nextStateInfo().isName(state)
                                      : animator->currentStateInfo().isName(state);
  }

  // Declared before animator, whose initialiser in the constructor reads it.
  engine::SceneObject& figure;
  engine::Animator* animator;
};

TEST_F(AnimatorActionTest, SetAnimatorSpeedPutsTheOldSpeedBackOnDeactivationWhenAsked) {
  animator->setSpeed(0.7f);
  auto& set = inactiveWith<SetAnimatorSpeed>("Slow");
  set.animator = animator;
  set.speed = 0.2f;
  set.unassignOnDisable = true;
  activate(set);
  // Activation first stores the speed it finds, 0.7, in originalSpeed and then writes 0.2.
  // Deactivation puts the stored value back.
  EXPECT_EQ(animator->speed(), 0.2f);
  EXPECT_EQ(set.originalSpeed, 0.7f);
  activate(set, false);
  EXPECT_EQ(animator->speed(), 0.7f);

  // The speed is 0.7 again at this point, so the 0.2 at the end can come only from the second
  // activation.
  set.unassignOnDisable = false;
  activate(set);
  activate(set, false);
  EXPECT_EQ(animator->speed(), 0.2f) << "left as set";
}

TEST_F(AnimatorActionTest, SetAnimatorSpeedTweensFromTheOptionalStartAndCanBeStoppedByDeactivation) {
  auto& set = inactiveWith<SetAnimatorSpeed>("SpeedUp");
  set.animator = animator;
  set.optionalFromSpeed = 0.0f;
  set.speed = 2.0f;
  set.duration = 1.0f;
  set.killTweenOnDisable = true;
  activate(set);
  // The optional start speed is written on activation, before any frame has run. From there the
  // tween runs 0 to 2 in 1 s, which puts it at 1 after half a second.
  EXPECT_EQ(animator->speed(), 0.0f);
  stepSeconds(0.5f);
  EXPECT_NEAR(animator->speed(), 1.0f, 0.05f) << "linear";
  activate(set, false);
  // Sampled after deactivation. A tween that was still alive would carry the speed on to 2.0
  // during the next second.
  const float stopped = animator->speed();
  stepSeconds(1.0f);
  EXPECT_EQ(animator->speed(), stopped);
}

TEST_F(AnimatorActionTest, TheSpeedControllerClimbsAtItsRateAndStopsAtItsMaximum) {
  auto& controller = inactiveWith<AnimationSpeedController>("Speed");
  controller.animator = animator;
  // The rate is speed per second, counted from 0: 0.5 after one second, 1.0 after two. The third
  // second would give 1.5, but the maximum of 1 holds it.
  controller.changeSpeedOverTimeAtRate = 0.5f;
  activate(controller);
  EXPECT_EQ(animator->speed(), 0.0f);
  stepSeconds(1.0f);
  EXPECT_NEAR(animator->speed(), 0.5f, 1e-3f);
  stepSeconds(1.0f);
  EXPECT_NEAR(animator->speed(), 1.0f, 1e-3f);
  stepSeconds(1.0f);
  EXPECT_EQ(animator->speed(), 1.0f);
  EXPECT_EQ(controller.currentSpeed, 1.0f);

  // 1 - 5 would be -4. The result is clamped to the minimum of 0 and reaches the animator within
  // the call.
  controller.addSpeed(-5.0f);
  EXPECT_EQ(animator->speed(), 0.0f) << "not below the minimum";
}

TEST_F(AnimatorActionTest, SetAnimatorTimeFreezesTheStateAtTheScaledTime) {
  auto& set = inactiveWith<SetAnimatorTime>("Pose");
  set.animator = animator;
  set.animationName = "Kick";
  set.time = 0.4f;
  set.scale = 0.5f;
  activate(set);
  // Frames are stepped to show that the pose holds: the time stays at 0.4 * 0.5 = 0.2 because the
  // animator's speed is 0.
  stepFrames(2);
  EXPECT_TRUE(animator->currentStateInfo().isName("Kick"));
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.2f, 1e-5f);
  EXPECT_EQ(animator->speed(), 0.0f);
  // The scale applies here as well, 1.0 * 0.5 = 0.5, and the new pose can be read without stepping
  // a frame.
  set.setTime(1.0f);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorActionTest, TheMoveToAMarkerTellsTheCharacterToStopAQuarterSecondBeforeItArrives) {
  engine::SceneObject& marker = makeObject("Marker");
  // The component sits on the marker itself and uses the marker's transform as its destination.
  // The marker is therefore inactive until position, rotation and animator are set.
  marker.setActive(false);
  marker.transform().setPosition({2.0f, 0.0f, 3.0f});
  marker.transform().setRotation(engine::math::fromEuler(0.0f, 90.0f, 0.0f));
  auto* move = marker.addComponent<MoveAnimatorCharacterTo>();
  move->animator = animator;
  marker.setActive(true);
  stepFrames(1);
  EXPECT_TRUE(headingFor("Walk"));
  EXPECT_TRUE(move->moving);

  // The whole move takes 1 s, so the stop is due at 0.75 s. The checks at about 0.7 s and 0.8 s
  // lie on either side of it.
  stepSeconds(0.7f);
  EXPECT_TRUE(move->moving);
  EXPECT_TRUE(headingFor("Walk"));
  stepSeconds(0.1f);  // 0.8 s in: the stop came at 0.75
  EXPECT_FALSE(move->moving);
  EXPECT_TRUE(headingFor("Idle"));
  EXPECT_GT(engine::math::distance(figure.transform().position(), marker.transform().position()), 0.01f)
      << "still on the way";
  EXPECT_FALSE(sameRotation(figure.transform().rotation(), marker.transform().rotation(), 1.0f))
      << "the turn at the end has only begun";

  // About 1.3 s have now passed, enough for the remaining quarter second of the move and for the
  // turn at the end.
  stepSeconds(0.5f);
  EXPECT_TRUE(vecNear(figure.transform().position(), marker.transform().position()));
  EXPECT_TRUE(sameRotation(figure.transform().rotation(), marker.transform().rotation(), 0.1f));
}

TEST_F(AnimatorActionTest, TheCrossFadeOfAStateIntoItselfMovesTheTargetTimeWithTheBlend) {
  auto& fade = inactiveWith<CrossFadeAnimation>("Fade");
  fade.animator = animator;
  fade.from = "Walk";
  fade.to = "Walk";
  fade.fadeTargetTime = true;
  fade.fromNormalizedTime = 0.2f;
  fade.toNormalizedTime = 0.6f;
  activate(fade);
  // Sets the blend to one half and poses the animator within the call, so both states can be read
  // without a frame in between.
  fade.setTime(0.5f);
  ASSERT_TRUE(animator->isInTransition());
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.2f, 1e-5f);
  // Source and target are the same state, so the target time is blended between the two given
  // times: 0.2 + (0.6 - 0.2) * 0.5 = 0.4. The source stays at 0.2.
  EXPECT_NEAR(animator->nextStateInfo().normalizedTime, 0.4f, 1e-5f);
  EXPECT_EQ(animator->speed(), 0.0f);

  // The second fade drives the same animator while the first is still active. No frame runs in
  // between, so the later setTime call decides what is read.
  CrossFadeAnimation& other = inactiveWith<CrossFadeAnimation>("FadeToKick");
  other.animator = animator;
  other.from = "Walk";
  other.to = "Kick";
  other.fadeTargetTime = true;
  other.toNormalizedTime = 0.6f;
  activate(other);
  other.setTime(0.5f);
  EXPECT_TRUE(animator->nextStateInfo().isName("Kick"));
  // With a different target state the time grows from 0 and not from a source time: 0.6 * 0.5 =
  // 0.3.
  EXPECT_NEAR(animator->nextStateInfo().normalizedTime, 0.3f, 1e-5f) << "another state: its time times the blend";
}

TEST_F(AnimatorActionTest, AFluidCrossFadeKeepsTheSourcePlayingAndCarriesTheObjectBetweenItsMarkers) {
  auto& fade = inactiveWith<CrossFadeAnimation>("Fade");
  // The fade is handed no reference to these two markers. They are children of its object and must
  // exist before it is activated, when fromOrientationOffset gets set.
  engine::SceneObject& from = makeObject("FromOrientation", &fade.object());
  engine::SceneObject& to = makeObject("ToOrientation", &fade.object());
  from.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  to.transform().setLocalPosition({2.0f, 0.0f, 0.0f});
  to.transform().setLocalRotation(engine::math::fromEuler(0.0f, 90.0f, 0.0f));
  engine::SceneObject& carried = makeObject("Carried");
  fade.animator = animator;
  fade.from = "Walk";
  fade.to = "Kick";
  fade.time = 0.5f;
  fade.fluid = true;
  fade.transformToOrient = &carried.transform();
  activate(fade);
  EXPECT_EQ(fade.fromAnimationDuration, 1.0f);
  ASSERT_TRUE(fade.fromOrientationOffset);
  stepSeconds(0.25f);
  // With fluid set, the source time runs on without any setTime call: 0.25 s of the 1 s Walk clip
  // is 0.25. The tolerance allows for the frame stepping, while the animator has to match the
  // component's own value closely.
  EXPECT_NEAR(fade.fromNormalizedTime, 0.25f, 0.02f);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, fade.fromNormalizedTime, 1e-5f);
  // The carried object stands halfway between the markers: 1 of 2 units along x and 45 of 90
  // degrees.
  EXPECT_TRUE(vecNear(carried.transform().localPosition(), {1.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(sameRotation(carried.transform().localRotation(), engine::math::fromEuler(0.0f, 45.0f, 0.0f), 0.1f));
}

TEST_F(AnimatorActionTest, ACrossFadeFromAMissingClipStopsFluidPlayback) {
  auto& fade = inactiveWith<CrossFadeAnimation>("Fade");
  fade.animator = animator;
  fade.from = "Moonwalk";
  fade.to = "Kick";
  fade.fluid = true;
  activate(fade);
  // The source clip has no length to play through, so activation clears the flag after the lookup
  // has logged its warning.
  EXPECT_FALSE(fade.fluid);
  EXPECT_TRUE(log.contains(std::string(AnimationUtils::kMissingClipWarning) + "Moonwalk"));
  // These frames carry no expectation of their own. They let the component's later updates run
  // after the failed lookup.
  stepFrames(3);
}

TEST_F(AnimatorActionTest, AHalfWeightPinCopiesTheWholePositionAndHalfTheTurn) {
  engine::Transform& spine = *figure.transform().find("Hips/Spine");
  auto& pin = inactiveWith<PinAnimatorBone>("Pin");
  pin.bone = &spine;
  pin.position = true;
  pin.rotation = true;
  pin.weight = 0.5f;
  pin.transform().setLocalPosition({0.3f, 0.4f, 0.5f});
  pin.transform().setLocalRotation(engine::math::fromEuler(0.0f, 0.0f, 60.0f));
  animator->play("Walk", 0, 0.0f);
  // Speed 0 holds the clip in one pose, so the rotation sampled below stays a valid reference for
  // the later frames.
  animator->setSpeed(0.0f);
  stepFrames(1);
  // A copy by value, taken before the pin is active. Read later, it would already contain the
  // pin's share.
  const engine::Quat animated = spine.localRotation();
  activate(pin);
  stepFrames(1);
  // The weight does not scale the position: at 0.5 the bone still takes the pin's full offset.
  // Only the rotation is blended, halfway from the animated one.
  EXPECT_TRUE(vecNear(spine.localPosition(), {0.3f, 0.4f, 0.5f}));
  EXPECT_TRUE(
      sameRotation(spine.localRotation(), engine::math::nlerp(animated, pin.transform().localRotation(), 0.5f), 0.1f));

  // The animator writes the bone anew each frame, so with a weight of 0 the previous frame's
  // pinned rotation does not linger.
  pin.weight = 0.0f;
  stepFrames(1);
  EXPECT_TRUE(sameRotation(spine.localRotation(), animated, 0.1f)) << "weight 0 leaves the animation";
}

TEST_F(AnimatorActionTest, APinKeepsTheBonesOwnAngleOnIgnoredAxes) {
  engine::Transform& spine = *figure.transform().find("Hips/Spine");
  auto& pin = inactiveWith<PinAnimatorBone>("Pin");
  pin.bone = &spine;
  pin.rotation = true;
  pin.ignoredAxis.y = true;
  pin.transform().setLocalRotation(engine::math::fromEuler(20.0f, 50.0f, 0.0f));
  animator->setSpeed(0.0f);
  stepFrames(1);
  // The bone is turned by hand after the frame, and the pin's late update is then called directly.
  // Stepping another frame would let the animator overwrite this angle first.
  spine.setLocalRotation(engine::math::fromEuler(0.0f, 30.0f, 0.0f));
  activate(pin);
  pin.onLateUpdate();
  // x comes from the pin (20), while y keeps the bone's own 30 in place of the pin's 50.
  EXPECT_TRUE(sameRotation(spine.localRotation(), engine::math::fromEuler(20.0f, 30.0f, 0.0f), 0.1f));
}

TEST_F(AnimatorActionTest, ThePinWeightSetterSetsAtOnceOrTweens) {
  auto& pin = inactiveWith<PinAnimatorBone>("Pin");
  struct Case {
    float duration;
    // A negative value marks the tweened case, for which no exact weight is expected.
    float afterOneFrame;
  };
  for (Case c : {Case{0.0f, 0.25f}, Case{0.5f, -1.0f}}) {
    // The previous pass leaves the weight at 0.25, so it has to be raised again for a change to be
    // visible.
    pin.weight = 1.0f;
    auto& set = inactiveWith<SetPinAnimatorBoneWeight>("SetPin");
    set.bone = &pin;
    set.pinWeight = 0.25f;
    set.duration = c.duration;
    activate(set);
    // With a duration of 0 the weight is already 0.25 on activation, before any frame has been
    // stepped.
    if (c.afterOneFrame >= 0.0f) {
      EXPECT_EQ(pin.weight, c.afterOneFrame);
      continue;
    }
    // After one frame the tween must still be above its end value. The further 0.5 s then covers
    // its whole duration.
    stepFrames(1);
    EXPECT_GT(pin.weight, 0.25f);
    stepSeconds(0.5f);
    EXPECT_NEAR(pin.weight, 0.25f, 1e-5f);
  }
}

TEST_F(AnimatorActionTest, RandomAnimationsCycleThroughPlayReturnAndPause) {
  auto& random = inactiveWith<TriggerRandomAnimations>("Fidget");
  random.animator = animator;
  TriggerRandomAnimations::RandomAnimation kick;
  kick.animationName = "Kick";
  kick.triggerName = "Kick";
  // Equal ends make the random pause a fixed 0.5 s, so a full cycle is 1.0 s of clip plus 0.5 s of
  // pause.
  kick.delayBeforeNext = RangedFloat(0.5f, 0.5f);
  // The list holds a copy, so the duration filled in on activation has to be read from
  // random.animations[0] and not from kick.
  random.animations.push_back(kick);
  int played = 0;
  random.animationPlayedListeners.add([&played] { ++played; });
  activate(random);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(random.animations[0].duration, 1.0f) << "the clip's length";
  stepFrames(1);
  EXPECT_TRUE(headingFor("Kick"));
  // At 1.2 s the 1 s clip is over and the figure has been sent back to CombatIdle, but the pause
  // still runs. Another 0.4 s makes 1.6 s, past the 1.5 s cycle, so the second play has happened.
  stepSeconds(1.2f);
  EXPECT_TRUE(headingFor("CombatIdle"));
  EXPECT_EQ(played, 1);
  stepSeconds(0.4f);
  EXPECT_EQ(played, 2) << "again after the clip and the pause";

  activate(random, false);
  // Long enough for two more cycles of 1.5 s if the cycle were still running.
  stepSeconds(3.0f);
  EXPECT_EQ(played, 2) << "deactivation stops the cycle";
}

TEST_F(AnimatorActionTest, RandomAnimationsWithNothingToPickFromWarnAndPlayNothing) {
  auto& random = inactiveWith<TriggerRandomAnimations>("Fidget");
  random.animator = animator;
  int played = 0;
  random.animationPlayedListeners.add([&played] { ++played; });
  activate(random);
  stepSeconds(1.0f);
  EXPECT_EQ(played, 0);
  // Counted after a whole second of frames, so an empty list must not be reported again on later
  // updates.
  EXPECT_EQ(log.count(TriggerRandomAnimations::kEmptyListWarning), 1);
  EXPECT_TRUE(log.contains("TriggerRandomAnimations on Fidget"));
  EXPECT_TRUE(headingFor("Idle"));
}

TEST_F(AnimatorActionTest, AComponentWithoutItsAnimatorWarnsOnceAndDoesNothing) {
  // This placeholder has no target yet. When a placeholder is set, its target takes precedence
  // over the animator field, even if it is empty.
  auto& placeholder = *makeObject("Placeholder").addComponent<SceneObjectPlaceholder>();
  auto& trigger = inactiveWith<TriggerAnimation>("Trigger");
  trigger.animatorPlaceholder = &placeholder;
  trigger.animator = animator;  // replaced by the placeholder's (empty) target
  trigger.triggerName = "Kick";
  // Two full activations, so that the count below shows the warning is not repeated for the
  // second.
  for (int i = 0; i < 2; ++i) {
    activate(trigger);
    activate(trigger, false);
  }
  stepFrames(1);
  EXPECT_TRUE(headingFor("Idle"));
  EXPECT_EQ(log.count("TriggerAnimation on Trigger has no animator; it does nothing"), 1);

  // The target is looked up again on each activation, so filling it in now is enough for the same
  // trigger to work.
  placeholder.target = &figure;
  activate(trigger);
  stepFrames(1);
  EXPECT_TRUE(headingFor("Kick"));
}

TEST_F(AnimatorActionTest, ABoolIsUnassignedOnDeactivationOnlyWhenAsked) {
  engine::AnimatorParameter carrying;
  carrying.name = "Carrying";
  carrying.type = engine::AnimatorParameterType::Bool;
  // The sample controller is extended with the parameter and then assigned to the animator again
  // before anything sets it.
  animator->controller->parameters.push_back(carrying);
  animator->setController(animator->controller.get());
  auto& set = inactiveWith<SetAnimationBool>("Carry");
  set.animator = animator;
  set.paramName = "Carrying";
  set.value = true;
  set.turnOnApplyRootMotion = true;
  // The unassigning pass comes first and leaves the bool false, so the second pass again sees
  // activation turn it on. That pass then leaves it true.
  for (bool unassign : {true, false}) {
    set.unassignOnDisable = unassign;
    activate(set);
    EXPECT_TRUE(animator->getBool("Carrying"));
    EXPECT_TRUE(animator->applyRootMotion);
    activate(set, false);
    EXPECT_EQ(animator->getBool("Carrying"), !unassign);
  }
}

TEST_F(AnimatorActionTest, ADelayedTriggerWaitsItsDelayAndDiesWithItsObject) {
  auto& delayed = inactiveWith<DelayedTriggerAnimation>("Later");
  delayed.animator = animator;
  delayed.triggerName = "Kick";
  delayed.delay = 0.5f;
  activate(delayed);
  // 0.45 s is just short of the 0.5 s delay, and the 0.1 s below takes it past.
  stepSeconds(0.45f);
  EXPECT_TRUE(headingFor("Idle"));
  stepSeconds(0.1f);
  EXPECT_TRUE(headingFor("Kick"));

  auto& cancelled = inactiveWith<DelayedTriggerAnimation>("Cancelled");
  cancelled.animator = animator;
  cancelled.triggerName = "Dance";
  cancelled.delay = 0.2f;
  activate(cancelled);
  // Deactivated before any frame runs, with the 0.2 s delay still pending. The 0.5 s that follow
  // would be more than enough for it to fire.
  activate(cancelled, false);
  stepSeconds(0.5f);
  EXPECT_FALSE(headingFor("Dance"));
}

TEST_F(AnimatorActionTest, RootMotionCanBeIgnoredOrCarryTheParentInstead) {
  engine::SceneObject& root = makeObject("Root");
  engine::SceneObject& walker = instantiateFigure(&root);
  auto* walkerAnimator = walker.getComponent<engine::Animator>();
  // Root motion is on and Walk is playing, so the figure would move without the component added
  // below.
  walkerAnimator->applyRootMotion = true;
  walkerAnimator->play("Walk", 0, 0.0f);
  auto* ignore = walker.addComponent<IgnoreAnimationRootMotion>();
  stepSeconds(0.5f);
  EXPECT_TRUE(vecNear(walker.transform().position(), {0.0f, 0.0f, 0.0f})) << "ignored";

  // Destroyed at once, so that it no longer takes the root motion when ManualRootMotion is added
  // to the same object.
  engine::destroyImmediate(ignore);
  walker.addComponent<ManualRootMotion>()->animator = walkerAnimator;
  stepSeconds(0.5f);
  // The movement now goes to the parent. The figure's local position stays at zero, so its world
  // position changes only through the parent.
  EXPECT_GT(engine::math::magnitude(root.transform().position()), 0.05f) << "the parent walks";
  EXPECT_TRUE(vecNear(walker.transform().localPosition(), {0.0f, 0.0f, 0.0f})) << "the figure stays below it";
}

TEST_F(AnimatorActionTest, PlayingByClipFollowsThePlaceholdersTarget) {
  auto& placeholder = *makeObject("Placeholder").addComponent<SceneObjectPlaceholder>();
  placeholder.target = &figure;
  auto& play = inactiveWith<PlayAnimationByClip>("PlayKick");
  // The scene hands out its clip as const while the field takes a non-const pointer, hence the
  // cast.
  play.clip = const_cast<engine::AnimationClip*>(&clip("Kick"));
  play.placeholder = &placeholder;
  activate(play);
  // The state is entered during activation itself, with no frame stepped, and the animator is
  // taken from the placeholder's target.
  EXPECT_TRUE(animator->currentStateInfo().isName("Kick"));
  EXPECT_EQ(play.animator.get(), animator);

  engine::SceneObject& other = instantiateFigure();
  placeholder.target = &other;
  // Writing target directly tells nobody, so the test notifies the listeners itself. The component
  // put itself on that list and now plays the clip on the new figure.
  for (PlaceholderRefreshListener* listener : placeholder.listeners) listener->OnPlaceholderRefreshed();
  EXPECT_TRUE(other.getComponent<engine::Animator>()->currentStateInfo().isName("Kick"));

  // Destroying the object has to take its entry off the list, or the next refresh would call
  // through a dangling pointer.
  engine::destroyImmediate(&play.object());
  EXPECT_TRUE(placeholder.listeners.empty()) << "a destroyed listener is not left behind";
}

}  // namespace
}  // namespace vandoly
