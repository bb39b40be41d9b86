// Activation some time after a component is activated: after seconds,
// after frames, physics steps or frame ends, and over and over at a rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"
#include "game/components/DelayedDisable.h"
#include "game/components/DelayedDisableSceneObject.h"
#include "game/components/DelayedEnable.h"
#include "game/components/DelayedEnableSceneObject.h"
#include "game/components/EnableOnFrameUpdate.h"
#include "game/components/EnableSceneObjectOnFrameUpdate.h"
#include "game/components/RandomDelayedEnableSceneObject.h"
#include "game/components/ToggleComponentAtRandomRate.h"
#include "game/components/ToggleEnabledStateOnFrameUpdate.h"
#include "game/components/ToggleSceneObjectAtRandomRate.h"
#include "game/components/ToggleSceneObjectsAtRate.h"
#include "game/components/TriggerEventOnCount.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// Components are placed on a switched-off carrier, filled in, and started by activating it; the
// tests then step the world and watch when their targets change. Waits are lost when the carrier
// is deactivated, so several tests switch it off midway to see what survives. Delays left at their
// default are half a second. Times measured by secondsUntil are compared with a tolerance of one
// and a half frames, since a change can be noticed only between frames.
class TimedActivationTest : public engine::testing::WorldTest {
 protected:
  // Hands out an inactive object, so that components added to it do not start their waits before
  // the test has set their fields.
  engine::SceneObject& carrier() {
    engine::SceneObject& o = makeObject("Carrier");
    o.setActive(false);
    return o;
  }
  engine::Behaviour* target() {
    // Any Behaviour would do here; the tests look at its enabled flag and nothing else.
    auto* b = makeObject("Target").addComponent<TriggerEventOnCount>();
    b->setEnabled(false);
    return b;
  }
  // Seconds of game time until `done`, at most 5.
  float secondsUntil(const std::function<bool()>& done) {
    // The result is rounded up to whole frames, and is 0 if the condition already holds. A
    // condition that never holds yields about 5, which fails the comparison. The cap is in game
    // time, so it ends the loop only while that time advances.
    const float start = engine::Time::time();
    while (!done() && engine::Time::time() - start < 5.0f) stepFrames(1);
    return engine::Time::time() - start;
  }
};

TEST_F(TimedActivationTest, DelayedSwitchesActAfterTheirDelayUnlessTheObjectWentFirst) {
  engine::Behaviour* on = target();
  engine::Behaviour* off = target();
  off->setEnabled(true);
  engine::SceneObject& lamp = makeObject("Lamp");
  engine::SceneObject& shade = makeObject("Shade");
  lamp.setActive(false);
  engine::SceneObject& o = carrier();
  auto* enable = o.addComponent<DelayedEnable>();
  enable->component = on;
  // Makes the component switch itself off once it has acted, which is checked after the second
  // activation.
  enable->disableThisWhenFinished = true;
  auto* disable = o.addComponent<DelayedDisable>();
  disable->component = off;
  disable->delay = 0.25f;
  auto* showLamp = o.addComponent<DelayedEnableSceneObject>();
  showLamp->sceneObject = &lamp;
  auto* hideShade = o.addComponent<DelayedDisableSceneObject>();
  hideShade->sceneObject = &shade;
  hideShade->delay = 1.0f;

  o.setActive(true);
  // Between the two delays: the 0.25 s switch has acted, the 0.5 s ones have not.
  stepSeconds(0.3f);
  EXPECT_FALSE(off->enabled());
  EXPECT_FALSE(on->enabled());
  o.setActive(false);  // the half-second waits are lost
  stepSeconds(1.0f);
  EXPECT_FALSE(on->enabled());
  EXPECT_FALSE(lamp.activeSelf());
  // The shade's wait of 1 s was dropped as well, although 1.3 s have gone by since the first
  // activation.
  EXPECT_TRUE(shade.activeSelf());

  o.setActive(true);  // a full wait again
  // Measured from the second activation. Had the first 0.3 s been kept, this would come out near
  // 0.2.
  EXPECT_NEAR(secondsUntil([&] { return on->enabled(); }), 0.5f, 1.5f / 60.0f);
  EXPECT_TRUE(lamp.activeSelf());
  EXPECT_FALSE(enable->enabled());
  // The shade waits 1 s from the same activation, and half of that has already been used up by the
  // line above.
  EXPECT_NEAR(secondsUntil([&] { return !shade.activeSelf(); }), 0.5f, 1.5f / 60.0f);
}

TEST_F(TimedActivationTest, ADelayHeldByAZeroTimeScale) {
  engine::SceneObject& lamp = makeObject("Lamp");
  lamp.setActive(false);
  engine::SceneObject& o = carrier();
  o.addComponent<DelayedEnableSceneObject>()->sceneObject = &lamp;
  engine::Time::setTimeScale(0.0f);
  o.setActive(true);
  // Two seconds' worth of frames, four times the delay, but no game time passes and so the wait
  // does not move.
  stepFrames(120);
  EXPECT_FALSE(lamp.activeSelf());
  engine::Time::setTimeScale(1.0f);
  // Nothing was counted during the hold, so the whole half second still has to run.
  stepSeconds(0.55f);
  EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(TimedActivationTest, ARandomDelayWithEqualBoundsIsFixed) {
  engine::SceneObject& lamp = makeObject("Lamp");
  lamp.setActive(false);
  engine::SceneObject& o = carrier();
  // The bounds keep their defaults. A draw between equal bounds has one possible value, here 0.5
  // s.
  o.addComponent<RandomDelayedEnableSceneObject>()->sceneObject = &lamp;
  o.setActive(true);
  EXPECT_NEAR(secondsUntil([&] { return lamp.activeSelf(); }), 0.5f, 1.5f / 60.0f);
}

TEST_F(TimedActivationTest, FrameTimedComponentsActAfterTheirCountOfWaits) {
  // The frame after which the action is seen (0: within the activation).
  // The tests activate between frames, so the end of the activation's frame
  // is the end of the first frame stepped.
  struct Case {
    FrameUpdateType type;
    int count;
    int frame;
  };
  // For EveryFrame and EndOFrame the count is the number of frames waited, so 3 acts after the
  // third. AfterAnimation waits once for any positive count, so 5 still acts after the first
  // frame. A count of 0 skips the wait and acts during activation.
  for (const Case& c : {Case{FrameUpdateType::EveryFrame, 0, 0}, Case{FrameUpdateType::EveryFrame, 1, 1},
                        Case{FrameUpdateType::EveryFrame, 3, 3}, Case{FrameUpdateType::EndOFrame, 1, 1},
                        Case{FrameUpdateType::EndOFrame, 2, 2}, Case{FrameUpdateType::AfterAnimation, 1, 1},
                        Case{FrameUpdateType::AfterAnimation, 5, 1}, Case{FrameUpdateType::AfterAnimation, 0, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.count));
    engine::Behaviour* b = target();
    engine::SceneObject& o = carrier();
    auto* enable = o.addComponent<EnableOnFrameUpdate>();
    enable->component = b;
    enable->type = c.type;
    enable->frameCountToWait = c.count;
    o.setActive(true);
    int frame = 0;
    // The cap of 10 turns an action that never comes into a wrong frame number instead of an
    // endless loop.
    while (!b->enabled() && frame < 10) {
      ++frame;
      stepFrames(1);
    }
    EXPECT_EQ(frame, c.frame);
    // The carrier goes first, because its component points at the behaviour destroyed next. Each
    // case then starts without leftovers.
    engine::destroyImmediate(&o);
    engine::destroyImmediate(&b->object());
  }
}

TEST_F(TimedActivationTest, PhysicsStepWaitsCountFixedSteps) {
  engine::SceneObject& a = makeObject("A");
  engine::SceneObject& b = makeObject("B");
  a.setActive(false);
  b.setActive(false);
  engine::SceneObject& o = carrier();
  auto* show = o.addComponent<EnableSceneObjectOnFrameUpdate>();
  show->objects = {&a, &b};
  show->type = FrameUpdateType::PhysicsStep;
  show->frameCountToWait = 5;
  o.setActive(true);
  // Five steps of 0.02 s make 0.1 s. The condition asks for both objects, so the whole list must
  // be switched on.
  EXPECT_NEAR(secondsUntil([&] { return a.activeSelf() && b.activeSelf(); }), 0.1f, 1.5f / 60.0f);
}

TEST_F(TimedActivationTest, ToggleOnFrameUpdateSetsTheInitialStateAtOnceAndTheOppositeLater) {
  engine::SceneObject& door = makeObject("Door");
  engine::SceneObject& o = carrier();
  auto* toggle = o.addComponent<ToggleEnabledStateOnFrameUpdate>();
  toggle->obj = &door;
  toggle->frameCountToWait = 2;
  o.setActive(true);
  // The door was active when made, so the activation itself must have switched it off. The
  // opposite state follows after the second frame.
  EXPECT_FALSE(door.activeSelf());
  stepFrames(1);
  EXPECT_FALSE(door.activeSelf());
  stepFrames(1);
  EXPECT_TRUE(door.activeSelf());
}

TEST_F(TimedActivationTest, AnUnknownWaitTypeIsLoggedAndNothingHappens) {
  engine::Behaviour* b = target();
  engine::SceneObject& o = carrier();
  auto* enable = o.addComponent<EnableOnFrameUpdate>();
  enable->component = b;
  // A value outside the enumerators, as faulty content could supply. It must neither act nor go
  // unnoticed: the log names the number.
  enable->type = static_cast<FrameUpdateType>(7);
  o.setActive(true);
  stepFrames(3);
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(log.contains("FrameUpdateType 7"));
}

TEST_F(TimedActivationTest, RandomRateTogglesFlipAfterEachWaitAndStopWhenDeactivated) {
  engine::Behaviour* b = target();
  engine::SceneObject& lamp = makeObject("Lamp");
  engine::SceneObject& o = carrier();
  auto* component = o.addComponent<ToggleComponentAtRandomRate>();
  component->component = b;
  // Equal bounds take the chance out of the delay, so the flips fall at 0.2 s, 0.4 s and so on.
  component->randomMinRangeDelay = component->randomMaxRangeDelay = 0.2f;
  auto* object = o.addComponent<ToggleSceneObjectAtRandomRate>();
  // Despite its name, this field holds a scene object.
  object->component = &lamp;
  object->randomMinRangeDelay = object->randomMaxRangeDelay = 0.2f;
  o.setActive(true);
  EXPECT_FALSE(b->enabled()) << "the first flip comes after a wait";
  // Samples are taken at about 0.21 and 0.41 s, just after the first and second flips. The
  // behaviour starts disabled and the lamp active, so they stay opposite throughout.
  stepSeconds(0.21f);
  EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(lamp.activeSelf());
  stepSeconds(0.2f);
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(lamp.activeSelf());
  o.setActive(false);
  // Room for about five more flips, none of which may happen.
  stepSeconds(1.0f);
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(TimedActivationTest, ObjectsAtARateStopForGoodOnceTheirTogglerWasDeactivated) {
  engine::SceneObject& light = makeObject("Light");
  engine::SceneObject& o = carrier();
  auto* rate = o.addComponent<ToggleSceneObjectsAtRate>();
  rate->enabledDuration = 0.3f;
  rate->disabledDuration = 0.2f;
  rate->objects = {&light};
  o.setActive(true);
  stepFrames(1);
  EXPECT_TRUE(light.activeSelf());
  // About 0.37 s in, the light is in its off stretch from 0.3 to 0.5 s. Another 0.2 s reaches 0.57
  // s, in the next lit stretch.
  stepSeconds(0.35f);
  EXPECT_FALSE(light.activeSelf());
  stepSeconds(0.2f);
  EXPECT_TRUE(light.activeSelf());
  // Unlike the delayed switches, which begin a new wait when reactivated, this toggler does not
  // resume.
  o.setActive(false);
  o.setActive(true);
  // Four full cycles of 0.5 s would fit in here if it were still running.
  stepSeconds(2.0f);
  EXPECT_TRUE(light.activeSelf()) << "keeps its state and no longer toggles";
}

}  // namespace
}  // namespace vandoly
