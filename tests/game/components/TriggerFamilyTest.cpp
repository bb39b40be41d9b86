// The trigger vocabulary levels are wired from: contacts, rays, eased and
// progress values, touches and watch lists, each calling its listener list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Easing.h"
#include "game/components/TriggerEvent.h"
#include "game/components/TriggerEventContinuallyOnProgressChange.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/components/TriggerEventOnCount.h"
#include "game/components/TriggerEventOnCrossLine.h"
#include "game/components/TriggerEventOnDestroy.h"
#include "game/components/TriggerEventOnDisable.h"
#include "game/components/TriggerEventOnDistanceExceeded.h"
#include "game/components/TriggerEventOnHoldTouch.h"
#include "game/components/TriggerEventOnProgressChange.h"
#include "game/components/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"
#include "game/components/TriggerEventOnRaycastCollisionFromScreen.h"
#include "game/components/TriggerEventOnSuddentProgressChange.h"
#include "game/components/TriggerEventOnTouch.h"
#include "game/components/TriggerEventOnTouchAxisMoved.h"
#include "game/components/TriggerEventVector3.h"
#include "game/components/TriggerEventWhenAllComponentsDisabled.h"
#include "game/components/TriggerEventWhenAllObjectsInactive.h"
#include "game/components/TriggerEventWhenComponentsEnabled.h"
#include "game/components/TriggerEventWhenDistanceClose.h"
#include "game/components/TriggerEventWhenObjectsActive.h"
#include "game/components/TriggerEventWithEaseValue.h"
#include "game/components/TriggerEventWithGradientColor.h"
#include "game/components/TriggerEventWithOscillatedValue.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "tests/game/posing/PosingFixture.h"

namespace vandoly {
namespace {

// Drives trigger components with physics, touches, progress values and lifecycle changes, and
// counts or records what their listeners hear. A test wires a trigger, adds lambdas to its
// listener list, moves the world on with stepFrames or stepSeconds, and then compares the record
// with worked values. Frames last 1/60 s and physics steps are timed separately, so counts per
// frame and counts per physics step differ. Loops that build a new trigger for each case often
// destroy their objects at the end of a pass, so that an old one cannot take part in the next.
class TriggerFamilyTest : public testing::PosingFixture {
 protected:
  // A ball dropped from y = 3 through a trigger plate at the origin.
  engine::SceneObject& dropBall() {
    // The rigidbody makes it fall and the collider lets it be noticed. The height leaves a stretch
    // of free fall before the first contact.
    engine::SceneObject& ball = makeObject("Ball");
    ball.transform().setPosition({0.0f, 3.0f, 0.0f});
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<engine::Rigidbody>();
    return ball;
  }
  TriggerEventOnCollision& plate() {
    engine::SceneObject& plate = makeObject("Plate");
    // As a trigger the collider does not stop the ball, which therefore enters, stays in and
    // leaves the plate within one fall.
    plate.addComponent<engine::BoxCollider>()->setIsTrigger(true);
    return *plate.addComponent<TriggerEventOnCollision>();
  }
};

TEST_F(TriggerFamilyTest, AContactFiresByItsKindsAndOnlyOnceOverAllOfThem) {
  struct Case {
    bool enter, stay, exit, once;
    // The number of stay contacts depends on how many physics steps the ball spends inside, so
    // that case has only a lower bound. More than 2 is enough, because enter and exit alone give
    // exactly 2.
    bool several;  // more than one firing expected
    int exactly;   // -1: just "several"
  };
  for (const Case& c : {Case{true, false, false, false, false, 1}, Case{false, false, true, false, false, 1},
                        Case{true, false, true, false, false, 2}, Case{true, true, true, false, true, -1},
                        Case{true, true, true, true, false, 1}, Case{false, false, false, false, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.enter) + std::to_string(c.stay) + std::to_string(c.exit) + std::to_string(c.once));
    TriggerEventOnCollision& trigger = plate();
    trigger.triggerOnEnter = c.enter;
    trigger.setTriggerOnStay(c.stay);
    trigger.setTriggerOnExit(c.exit);
    // One limit covers the three kinds together: with all of them on, the enter uses it up and the
    // total is 1, not 3.
    trigger.fireOnlyOnce = c.once;
    int fired = 0;
    trigger.listenres.add([&] { ++fired; });
    engine::SceneObject& ball = dropBall();
    stepSeconds(2.0f);
    if (c.several)
      EXPECT_GT(fired, 2);
    else
      EXPECT_EQ(fired, c.exactly);
    // The component's own count must agree with the calls that listeners received, including 0
    // when no kind is switched on.
    EXPECT_EQ(trigger.fireCount, fired);
    // Destroyed at once, since a leftover plate at the origin would meet the next case's ball and
    // a leftover ball the next plate.
    engine::destroyImmediate(&ball);
    engine::destroyImmediate(&trigger.object());
  }
}

TEST_F(TriggerFamilyTest, AContactOutsideTheTargetColliderIsIgnoredEvenWhenSwitchedOn) {
  TriggerEventOnCollision& trigger = plate();
  engine::SceneObject& ball = dropBall();
  engine::SceneObject& other = makeObject("Other");
  // The filter names a collider 50 units away, so the ball passing through the plate does not
  // match it.
  trigger.optionalTargetCollider = other.addComponent<engine::BoxCollider>();
  other.transform().setPosition({50.0f, 0.0f, 0.0f});
  int fired = 0;
  trigger.listenres.add([&] { ++fired; });
  stepSeconds(2.0f);
  EXPECT_EQ(fired, 0);
  // Now the filter matches the ball, which leaves the disabled state as the one reason for silence
  // in the second fall.
  trigger.optionalTargetCollider = ball.getComponent<engine::SphereCollider>();
  trigger.setEnabled(false);  // contacts still arrive; switched off it ignores them
  ball.transform().setPosition({0.0f, 3.0f, 0.0f});
  stepSeconds(2.0f);
  EXPECT_EQ(fired, 0);
}

// The target is aimed at from the screen, and what the ray meets there is reported. Target and
// wall share the origin for the hits, x = -20 is empty space, and x = 20 holds a box on a layer
// the mask excludes, so it must count as a miss.
TEST_F(TriggerFamilyTest, TheScreenRayReportsEveryStepOrOnlyTheFirst) {
  engine::SceneObject& wall = makeObject("Wall");
  wall.addComponent<engine::BoxCollider>();
  engine::SceneObject& target = makeObject("Target");
  engine::SceneObject& hidden = makeObject("Hidden");
  hidden.setLayer(2);  // the default mask leaves layer 2 out
  hidden.transform().setPosition({20.0f, 0.0f, 0.0f});
  hidden.addComponent<engine::BoxCollider>();
  struct Case {
    engine::Vec3 target;
    bool once;
    bool hit;
  };
  for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, false, true}, Case{{0.0f, 0.0f, 0.0f}, true, true},
                        Case{{-20.0f, 0.0f, 0.0f}, false, false}, Case{{20.0f, 0.0f, 0.0f}, true, false}}) {
    SCOPED_TRACE(c.target.x);
    target.transform().setPosition(c.target);
    auto* ray = makeObject("Ray").addComponent<TriggerEventOnRaycastCollisionFromScreen>();
    ray->target = &target.transform();
    ray->fireOnlyOnce = c.once;
    std::vector<bool> values;
    std::vector<std::string> hits;
    ray->valueListeners.add([&](bool v) { values.push_back(v); });
    ray->targetListeners.add([&](engine::Transform* t) { hits.push_back(t->object().name()); });
    stepFrames(10);
    const size_t steps = values.size();
    // Without the limit there is one value per firing, so the expected number is read from
    // fireCount and not tied to a count of physics steps.
    EXPECT_EQ(steps, c.once ? 1u : static_cast<size_t>(ray->fireCount));
    // Misses count as firings too and send false. With fireOnlyOnce set, a first miss therefore
    // uses up the single report, as the last case shows.
    EXPECT_GT(ray->fireCount, 0);
    for (bool v : values) EXPECT_EQ(v, c.hit);
    // targetListeners hear hits and nothing on a miss, so they never have to deal with an absent
    // object.
    EXPECT_EQ(hits.size(), c.hit ? steps : 0u);
    if (c.hit) {
      // The transform passed on is that of the object the ray struck, not the target it was aimed
      // at.
      EXPECT_EQ(hits.front(), "Wall");
    }
    EXPECT_EQ(ray->lastHitValue, c.hit);
    engine::destroyImmediate(&ray->object());
  }
}

TEST_F(TriggerFamilyTest, TheTwoPointRayFiresOnAHitOrWithReverseOnAMiss) {
  engine::SceneObject& from = makeObject("From");
  engine::SceneObject& to = makeObject("To");
  to.transform().setPosition({0.0f, 0.0f, 4.0f});
  engine::SceneObject& wall = makeObject("Wall");
  // The points are 4 apart and the wall is centred at z = 5, beyond the second point, so the
  // extension decides whether the ray reaches it.
  wall.transform().setPosition({0.0f, 0.0f, 5.0f});
  wall.addComponent<engine::BoxCollider>();
  struct Case {
    float extendedLength;  // 2 reaches the wall, 0 stops short of it
    bool reverse;
    bool fires;
    int values;  // what valueListeners hears every step: 1 true, 0 false, -1 nothing
  };
  // The value sent tells whether the wanted condition held, not whether something was struck: a
  // hit under reverse sends false, and a miss under reverse sends true. A miss without reverse is
  // the odd one out, because it sends nothing at all.
  for (const Case& c : {Case{2.0f, false, true, 1}, Case{2.0f, true, false, 0}, Case{0.0f, true, true, 1},
                        Case{0.0f, false, false, -1}}) {
    SCOPED_TRACE(std::to_string(c.extendedLength) + (c.reverse ? " reverse" : ""));
    auto* ray = makeObject("Ray").addComponent<TriggerEventOnRaycastCollisionBetweenTwoPoints>();
    ray->from = &from.transform();
    ray->to = &to.transform();
    ray->extendedLength = c.extendedLength;
    ray->reverse = c.reverse;
    int fired = 0;
    std::vector<bool> values;
    ray->listeners.add([&] { ++fired; });
    ray->valueListeners.add([&](bool v) { values.push_back(v); });
    stepFrames(6);  // 0.1 s: five physics steps
    if (c.values < 0) {
      EXPECT_TRUE(values.empty());
    } else {
      // Physics steps of 0.02 s fit five times into 0.1 s, so listeners are called per physics
      // step and not per frame, which would give 6.
      EXPECT_EQ(values.size(), 5u);
      for (bool v : values) EXPECT_EQ(v, c.values == 1);
    }
    EXPECT_EQ(fired, c.fires ? 5 : 0);
    EXPECT_EQ(ray->fireCount, fired);
    // Setting the flag late still works because the earlier firings count: a ray that has fired
    // five times goes silent at once instead of firing one last time.
    ray->fireOnlyOnce = true;
    stepFrames(6);
    EXPECT_EQ(fired, c.fires ? 5 : 0) << "fireOnlyOnce once it has fired";
    engine::destroyImmediate(&ray->object());
  }
}

TEST_F(TriggerFamilyTest, TheEaseValueEmitsItsTweenRawOrEasedAndFromFollowsIt) {
  for (engine::Ease valueEase : {engine::Ease::Linear, engine::Ease::InQuad}) {
    SCOPED_TRACE(static_cast<int>(valueEase));
    engine::SceneObject& o = makeObject("Ease");
    // Keeps the tween from starting before its easing, duration and listener are set; it starts on
    // activation.
    o.setActive(false);
    auto* ease = o.addComponent<TriggerEventWithEaseValue>();
    ease->valueEase = valueEase;
    ease->duration = 0.5f;
    std::vector<float> heard;
    ease->listeners.add([&](float v) { heard.push_back(v); });
    o.setActive(true);
    stepSeconds(0.25f);
    ASSERT_FALSE(heard.empty());
    // The tween writes its running value back into from, so the raw value behind the last call can
    // be read here.
    const float raw = ease->from;
    // Easing is applied from the current raw value towards the end value 1. With InQuad a raw
    // value of 0.5 gives 0.5 + 0.5 * 0.25 = 0.625; a raw 1 gives 1, so both variants end at the
    // same place.
    const float expected =
        valueEase == engine::Ease::Linear ? raw : raw + (1.0f - raw) * engine::Easing::evaluate(valueEase, raw);
    EXPECT_FLOAT_EQ(heard.back(), expected);
    stepSeconds(0.5f);
    EXPECT_LT(heard.front(), 0.1f);
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
    EXPECT_FLOAT_EQ(ease->from, 1.0f);
    heard.clear();
    // A second trigger() does not rewind to 0. The first run left from at 1, so this one goes from
    // 1 to 1.
    ease->trigger();  // from now follows the end: it stays at `to`
    stepSeconds(0.6f);
    for (float v : heard) EXPECT_FLOAT_EQ(v, 1.0f);
    engine::destroyImmediate(&o);
  }
}

TEST_F(TriggerFamilyTest, AnEaseValueSwitchedOffRunsOnUnlessItKillsItsTween) {
  for (bool kill : {false, true}) {
    // The default duration is used here. It must outlast the first 0.1 s and end within the second
    // that follows, or the two cases could not be told apart.
    auto* ease = makeObject("Ease").addComponent<TriggerEventWithEaseValue>();
    ease->killTweenOnDisable = kill;  // the tween started on activation
    stepSeconds(0.1f);
    ease->setEnabled(false);
    stepSeconds(1.0f);
    // A tween that ran on has landed exactly on 1, while a killed one leaves from at the value it
    // had reached. The exact comparison is therefore intended.
    EXPECT_EQ(ease->from == 1.0f, !kill) << kill;
  }
}

TEST_F(TriggerFamilyTest, ProgressTriggersFollowTheProvider) {
  auto* provider = makeObject("Provider").addComponent<CustomValueProgressProvider>();
  // Set before the first frame so that both triggers take 1 as their starting point and the later
  // fall is measured from there.
  provider->progress = 1.0f;
  engine::SceneObject& o = makeObject("Triggers");
  auto* steps = o.addComponent<TriggerEventOnProgressChange>();
  steps->progressProvider = provider;
  steps->progressChangeToTrigger = 0.25f;
  auto* continual = o.addComponent<TriggerEventContinuallyOnProgressChange>();
  continual->progressProvider = provider;
  continual->scale = 2.0f;
  int stepCount = 0;
  std::vector<float> moves;
  steps->listeners.add([&] { ++stepCount; });
  continual->listeners.add([&](float v) { moves.push_back(v); });
  stepFrames(2);
  EXPECT_EQ(stepCount, 0) << "1 is not inside (0, 1)";
  EXPECT_TRUE(moves.empty());
  provider->progress = 0.3f;  // 0.7 below the last step: one step a frame
  stepFrames(1);
  EXPECT_EQ(stepCount, 1);
  // The reported value moves by one step of 0.25 and does not jump to the provider's 0.3, so a
  // large change is worked off over several frames.
  EXPECT_FLOAT_EQ(steps->lastReportedProgress, 0.75f);
  stepFrames(5);
  // The second step goes from 0.75 to 0.5. The remaining gap of 0.2 is smaller than a step, so the
  // further frames add nothing.
  EXPECT_EQ(stepCount, 2);  // then 0.5 is within 0.25 of 0.3
  ASSERT_EQ(moves.size(), 1u);
  // The continual trigger reports the whole change at once: 0.7 times the scale 2 is 1.4. It is
  // positive although progress fell, and unchanged frames stay silent.
  EXPECT_FLOAT_EQ(moves[0], 1.4f);
  provider->progress = 0.0f;  // 0 is outside the exclusive range
  // Were 0 accepted, the gap from 0.5 would be worth further steps and the count would rise.
  stepFrames(3);
  EXPECT_EQ(stepCount, 2);
}

TEST_F(TriggerFamilyTest, ASuddenChangeFiresOnlyWhenFastEnoughWithinItsPeriod) {
  struct Case {
    float perFrame;  // progress change each frame
    bool respectDirection;
    float threshold;
    bool fires;
  };
  // At 60 frames a second, 0.01 a frame is 0.6 per second and 0.001 is 0.06, on either side of the
  // 0.2 threshold. Without respectDirection the size alone counts. With it the sign must match
  // too: a fall of 0.6 passes -0.2 but not +0.2, and a rise does not pass -0.2.
  for (const Case& c :
       {Case{-0.01f, false, 0.2f, true}, Case{-0.001f, false, 0.2f, false}, Case{-0.01f, true, 0.2f, false},
        Case{-0.01f, true, -0.2f, true}, Case{0.01f, true, -0.2f, false}}) {
    SCOPED_TRACE(std::to_string(c.perFrame) + " " + std::to_string(c.threshold));
    auto* provider = makeObject("Provider").addComponent<CustomValueProgressProvider>();
    provider->progress = 0.5f;
    engine::SceneObject& o = makeObject("Sudden");
    o.setActive(false);
    auto* sudden = o.addComponent<TriggerEventOnSuddentProgressChange>();
    sudden->progressProvider = provider;
    sudden->respectDirection = c.respectDirection;
    sudden->progressAmountPerSecondToTrigger = c.threshold;
    o.setActive(true);  // starts from the present progress
    int fired = 0;
    sudden->listeners.add([&] { ++fired; });
    // One second in all, with the progress changed before each frame so that the trigger sees a
    // steady rate and not a single jump.
    for (int frame = 0; frame < 60; ++frame) {
      provider->progress += c.perFrame;
      stepFrames(1);
    }
    if (c.fires)
      EXPECT_GT(fired, 0);
    else
      EXPECT_EQ(fired, 0);
    engine::destroyImmediate(&provider->object());
    engine::destroyImmediate(&sudden->object());
  }
}

TEST_F(TriggerFamilyTest, TouchTriggersHearTheLevelsFingerFromTheirStartAndGoDeafAfterAReactivation) {
  makeLevel();
  engine::SceneObject& o = child("Touch");
  auto* touch = o.addComponent<TriggerEventOnTouch>();
  touch->notifyOfTouchDown = true;
  auto* hold = o.addComponent<TriggerEventOnHoldTouch>();
  // The hold trigger passes on frame time multiplied by this scale, which is why the expected sum
  // below has a factor of 2.
  hold->timeScale = 2.0f;
  auto* axis = o.addComponent<TriggerEventOnTouchAxisMoved>();
  axis->axisNormal = {1.0f, 0.0f};
  int downs = 0;
  float held = 0.0f;
  std::vector<float> along;
  touch->listeners.add([&] { ++downs; });
  hold->listeners.add([&](float dt) { held += dt; });
  axis->listeners.add([&](float m) { along.push_back(m); });
  // The level is opened after the triggers and listeners are in place, so they are there to start
  // with it and pick up its finger input.
  open();
  stepFrames(1);
  fingers().touchDown(0, {500.0f, 500.0f});
  stepFrames(1);
  fingers().touchMove(0, {530.0f, 500.0f});
  stepFrames(1);
  fingers().touchMove(0, {520.0f, 540.0f});  // against the axis: left out
  stepFrames(1);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_EQ(downs, 1) << "the up is not asked for";
  // The movement is projected on the axis (1, 0). The first move gives +30; the second is (-10,
  // 40), which projects to -10 and is dropped, not reported as a negative value.
  EXPECT_EQ(along, std::vector<float>{30.0f});
  // The finger is down for three frames: after the touch and after each of the two moves. That
  // makes 3 * 2 / 60 = 0.1; the frame after the lift adds nothing.
  EXPECT_NEAR(held, 3.0f * 2.0f / 60.0f, 1e-4f);

  // The triggers listen from their start, which does not come again on reactivation. A touch made
  // afterwards must leave both the count and the held time unchanged.
  o.setActive(false);
  o.setActive(true);
  fingers().touchDown(0, {500.0f, 500.0f});
  stepFrames(2);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_EQ(downs, 1);
  EXPECT_NEAR(held, 3.0f * 2.0f / 60.0f, 1e-4f);
}

// The finger goes down just as it does inside a level, but no makeLevel() call comes first, so the
// trigger has no level to get its touches from.
TEST_F(TriggerFamilyTest, ATouchTriggerOutsideALevelDoesNothing) {
  auto* touch = makeObject("Loose").addComponent<TriggerEventOnTouch>();
  touch->notifyOfTouchDown = touch->notifyOfTouchUp = touch->tryTriggerEventOnEnable = true;
  int heard = 0;
  touch->listeners.add([&] { ++heard; });
  stepFrames(1);
  fingers().touchDown(0, {10.0f, 10.0f});
  stepFrames(2);
  EXPECT_EQ(heard, 0);
}

TEST_F(TriggerFamilyTest, ACountFiresOnItsThirdIncrementOnly) {
  auto* count = makeObject("Count").addComponent<TriggerEventOnCount>();
  count->count = 3;
  std::vector<int> firedAt;
  // Recording currentCount inside the listener shows when the call comes: the counter already
  // reads 3 at that moment. Increments 4 and 5 pass the target and call nothing.
  count->listeners.add([&] { firedAt.push_back(count->currentCount); });
  for (int i = 0; i < 5; ++i) count->increment();
  EXPECT_EQ(firedAt, std::vector<int>{3});
}

TEST_F(TriggerFamilyTest, ValueShapersPassAColourAndAVector) {
  engine::SceneObject& o = makeObject("Shapers");
  auto* gradient = o.addComponent<TriggerEventWithGradientColor>();
  gradient->gradient.setKeys({{engine::Color(1, 0, 0), 0.0f}, {engine::Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}});
  engine::Color colour;
  gradient->listeners.add([&](engine::Color c) { colour = c; });
  // A quarter of the way from red to blue leaves 0.75 red and 0.25 blue; the listener is called
  // within setValue, so no frame is needed.
  gradient->setValue(0.25f);
  EXPECT_FLOAT_EQ(colour.r, 0.75f);
  EXPECT_FLOAT_EQ(colour.b, 0.25f);

  auto* vector = o.addComponent<TriggerEventVector3>();
  vector->vector = {1.0f, 0.0f, 2.0f};
  vector->offset = {0.0f, 0.5f, 0.0f};
  engine::Vec3 heard{0.0f};
  vector->listeners.add([&](engine::Vec3 v) { heard = v; });
  // Replaces y and sends the vector plus the offset: (1, 3, 2) + (0, 0.5, 0) = (1, 3.5, 2).
  vector->setY(3.0f);
  EXPECT_EQ(heard, engine::Vec3(1.0f, 3.5f, 2.0f));
}

TEST_F(TriggerFamilyTest, WatchListsFireOnceWhenAllAreInTheirStateAndAnEmptyListAtOnce) {
  engine::SceneObject& a = makeObject("A");
  engine::SceneObject& b = makeObject("B");
  // The two counters are never used to count; they serve as components that can be switched on and
  // off.
  auto* ca = a.addComponent<TriggerEventOnCount>();
  auto* cb = b.addComponent<TriggerEventOnCount>();
  engine::SceneObject& w = makeObject("Watchers");
  auto* allOff = w.addComponent<TriggerEventWhenAllComponentsDisabled>();
  auto* allOn = w.addComponent<TriggerEventWhenComponentsEnabled>();
  auto* inactive = w.addComponent<TriggerEventWhenAllObjectsInactive>();
  auto* active = w.addComponent<TriggerEventWhenObjectsActive>();
  auto* empty = w.addComponent<TriggerEventWhenAllObjectsInactive>();
  // Filled before the first frame, because a list still empty at that point counts as fulfilled
  // and would fire at once, as the unfilled "empty" watcher does.
  allOff->components = allOn->components = {ca, cb};
  inactive->objects = active->objects = {&a, &b};
  int off = 0, on = 0, gone = 0, here = 0, none = 0;
  allOff->listeners.add([&] { ++off; });
  allOn->listeners.add([&] { ++on; });
  inactive->listeners.add([&] { ++gone; });
  active->listeners.add([&] { ++here; });
  empty->listeners.add([&] { ++none; });
  stepFrames(1);
  EXPECT_EQ(none, 1);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(here, 1);
  // With one of the two switched off, neither "all" watcher may fire yet.
  ca->setEnabled(false);
  a.setActive(false);
  stepFrames(1);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(gone, 0);
  cb->setEnabled(false);
  b.setActive(false);
  // The condition holds for three frames, so a watcher that fired per frame would reach 3 here.
  stepFrames(3);
  cb->setEnabled(true);
  b.setActive(true);
  stepFrames(1);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(here, 1);
  EXPECT_EQ(none, 1);
}

TEST_F(TriggerFamilyTest, ADistanceCloseFiresOnceByTheCountedAxesOrWhenPickedUp) {
  engine::SceneObject& a = makeObject("A");
  engine::SceneObject& b = makeObject("B");
  // The full distance is about 5.02, but without y just 0.5 remains, so the ignoreY switch alone
  // moves the pair inside the limit of 1.
  b.transform().setPosition({0.0f, 5.0f, 0.5f});
  auto* close = makeObject("Close").addComponent<TriggerEventWhenDistanceClose>();
  close->objA = &a.transform();
  close->objB = &b.transform();
  close->distance = 1.0f;
  int fired = 0;
  close->listeners.add([&] { ++fired; });
  stepFrames(2);
  EXPECT_EQ(fired, 0);
  close->ignoreY = true;
  // The pair stays close for three frames and the listener still hears a single call.
  stepFrames(3);
  EXPECT_EQ(fired, 1);
  // Once the trigger has fired, picking up is no second occasion to fire.
  close->pickUp();
  EXPECT_EQ(fired, 1);
}

TEST_F(TriggerFamilyTest, LifecycleTriggersFireOnTheirMoment) {
  engine::SceneObject& o = makeObject("Lifecycle");
  // Inactive during set-up, so that nothing fires before the listeners are attached.
  o.setActive(false);
  auto* onActivation = o.addComponent<TriggerEvent>();
  onActivation->disableThisRightAway = true;
  auto* onDisable = o.addComponent<TriggerEventOnDisable>();
  auto* onCross = o.addComponent<TriggerEventOnCrossLine>();
  auto* onDestroy = o.addComponent<TriggerEventOnDestroy>();
  std::vector<std::string> heard;
  onActivation->listener.add([&] { heard.push_back("activated"); });
  onDisable->listeners.add([&] { heard.push_back("disabled"); });
  onCross->listeners.add([&] { heard.push_back("crossed"); });
  onDestroy->listeners.add([&] { heard.push_back("destroyed"); });
  o.setActive(true);
  EXPECT_EQ(heard, std::vector<std::string>{"activated"});
  EXPECT_FALSE(onActivation->enabled()) << "switched itself off";
  onActivation->setEnabled(true);  // fires again, and off again
  // A direct call fires although the component has switched itself off again, which makes the
  // third "activated".
  onActivation->triggerEvent();
  // This trigger fires when it is disabled, so "crossed" comes from switching it off.
  onCross->setEnabled(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"activated", "activated", "activated", "crossed"}));
  heard.clear();
  engine::destroyImmediate(&o);
  // Disabling comes before destruction. The two components switched off earlier have no enabled
  // state left to lose, so neither is heard again.
  EXPECT_EQ(heard, (std::vector<std::string>{"disabled", "destroyed"}));
}

TEST_F(TriggerFamilyTest, TheOscillationRisesFromItsValueThenFallsToZeroEndlessly) {
  engine::SceneObject& o = makeObject("Swing");
  o.setActive(false);
  auto* swing = o.addComponent<TriggerEventWithOscillatedValue>();
  swing->value = 0.5f;
  swing->duration = 1.0f;
  std::vector<float> heard;
  swing->listeners.add([&](float v) { heard.push_back(v); });
  o.setActive(true);
  stepSeconds(0.25f);
  // The rise from 0.5 to 1 takes half the duration, 0.5 s, so 0.25 s is its middle. The tolerance
  // of 0.05 leaves room for a frame of movement, at most about 0.033 on the steeper fall.
  EXPECT_NEAR(heard.back(), 0.75f, 0.05f);  // half way from 0.5 to 1
  stepSeconds(0.5f);
  EXPECT_NEAR(heard.back(), 0.5f, 0.05f);  // half way down from 1 to 0
  stepSeconds(0.5f);
  // At 1.25 s in all, the second rise is half done. Starting from the 0 the fall ended on would
  // give 0.5 here, so the value jumps back to 0.5 between cycles.
  EXPECT_NEAR(heard.back(), 0.75f, 0.05f) << "the next rise starts from the value again";
  o.setActive(false);
  // Cleared so that whatever is heard next was sent while the object was inactive.
  heard.clear();
  stepSeconds(0.5f);
  EXPECT_FALSE(heard.empty()) << "the component never stops its swing";
}

TEST_F(TriggerFamilyTest, ADistanceExceededFiresOnceOrEveryFrameItHolds) {
  for (bool once : {true, false}) {
    engine::SceneObject& a = makeObject("A");
    engine::SceneObject& b = makeObject("B");
    b.transform().setPosition({2.0f, 0.0f, 0.0f});
    auto* exceeded = makeObject("Leash").addComponent<TriggerEventOnDistanceExceeded>();
    exceeded->objA = &a.transform();
    exceeded->objB = &b.transform();
    // Equal to the present distance, so the first check proves the comparison is strict: 2 does
    // not exceed 2.
    exceeded->distance = 2.0f;
    exceeded->fireOnlyOnce = once;
    int fired = 0;
    exceeded->listeners.add([&] { ++fired; });
    stepFrames(2);
    EXPECT_EQ(fired, 0) << "exactly at the distance";
    b.transform().setPosition({3.0f, 0.0f, 0.0f});
    stepFrames(3);
    // The condition holds for three frames, which gives three calls unless fireOnlyOnce stops it
    // after the first.
    EXPECT_EQ(fired, once ? 1 : 3);
    EXPECT_FLOAT_EQ(exceeded->lastDistance, 3.0f);
    for (engine::SceneObject* x : {&a, &b, &exceeded->object()}) engine::destroyImmediate(x);
  }
}

}  // namespace
}  // namespace vandoly
