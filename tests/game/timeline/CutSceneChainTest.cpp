// A level's chain of cut scenes: each segment that activates becomes the
// level's current one; advancing hands over to the next segment, and a
// segment that is not on ignores the call. The chaining components rewire
// and advance the chain, and the continue buttons advance the current
// segment. Frames are 0.125 s.
#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/timeline/AdvanceBlendShapeCutSceneContinueButtonBehavior.h"
#include "game/timeline/AdvanceCutScene.h"
#include "game/timeline/AdvanceCutSceneContinueButtonBehavior.h"
#include "game/timeline/AssignCallbackToParentIKCutSceneAdvanceListener.h"
#include "game/timeline/AssignNextCutScene.h"
#include "game/timeline/CutScene.h"
#include "game/timeline/EnableCutSceneAdvancement.h"
#include "game/timeline/IKCutScene.h"
#include "game/timeline/SetCutSceneAdvanceWhenAutocompleted.h"
#include "game/timeline/SetNextCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// A named operation for the advance listeners to call.
class CallCounter : public engine::Behaviour {
 public:
  int calls = 0;
  void count() { ++calls; }
};

// Makes count reachable by its text name. Any other name, such as the "countTwice" used further
// down, finds no operation.
const engine::TypeRegistration<CallCounter, engine::Behaviour> callCounterType(
    "CutSceneChainCallCounter", [](auto& t) { t.operation("count", &CallCounter::count); });

class HandleAskedToAutocomplete : public BlendShapeGuidePoint {
 public:
  // Stays at -1 until autocomplete is called, so a handle that was never asked cannot pass for one
  // asked with a real duration.
  float askedDuration = -1.0f;
  // Notes the duration and claims success without moving anything, which leaves the timing of the
  // advance as the only thing to observe.
  bool autocomplete(float duration) override {
    askedDuration = duration;
    return true;
  }
};

class CutSceneChainTest : public engine::testing::WorldTest {
 protected:
  // Everything is built below a switched-off level. The first segment is marked active before the
  // level is, so switching the level on activates that segment alone. Only first and second are
  // linked; third has no link until a test makes one.
  CutSceneChainTest() : levelObject(makeObject("Level")) {
    world.clock().frameTime = 0.125f;
    levelObject.setActive(false);
    level = levelObject.addComponent<StepRunnerLevel>();
    first = segment("First", levelObject);
    second = segment("Second", levelObject);
    third = segment("Third", levelObject);
    first->next = second;
    first->object().setActive(true);
    levelObject.setActive(true);
    stepFrames(1);
  }
  CutScene* segment(const char* name, engine::SceneObject& levelObject) {
    engine::SceneObject& o = makeObject(name, &levelObject);
    // Switched off before the component is added, so a new segment does not make itself the
    // level's current one.
    o.setActive(false);
    return o.addComponent<CutScene>();
  }

  template <typename T>
  T& component(const char* name, engine::SceneObject* parent = nullptr) {
    return *makeObject(name, parent ? parent : &levelObject).addComponent<T>();
  }
  // For components that act when they activate: the test fills in the fields first and then
  // switches the object on.
  template <typename T>
  T& inactiveComponent(const char* name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = makeObject(name, parent ? parent : &levelObject);
    o.setActive(false);
    return *o.addComponent<T>();
  }
  // Reads the segment's own flag, whatever the state of its parents.
  bool on(const CutScene* s) const { return s->object().activeSelf(); }

  engine::SceneObject& levelObject;
  StepRunnerLevel* level = nullptr;
  CutScene* first = nullptr;
  CutScene* second = nullptr;
  CutScene* third = nullptr;
};

TEST_F(CutSceneChainTest, TheActivatedSegmentIsTheLevelsCurrentOne) {
  EXPECT_EQ(level->currentCutScene.get(), first);
  // The second segment is not on yet, so this call must change neither the current segment nor the
  // first one.
  second->advanceCutScene();
  EXPECT_EQ(level->currentCutScene.get(), first) << "an inactive segment does not advance";
  EXPECT_TRUE(first->object().activeSelf());

  first->advanceCutScene();
  EXPECT_FALSE(first->object().activeSelf());
  EXPECT_TRUE(second->object().activeSelf());
  EXPECT_EQ(level->currentCutScene.get(), second);
}

TEST_F(CutSceneChainTest, AdvanceCutSceneAdvancesItsSegmentAtStartOrAfterItsDelay) {
  // Its cutScene field is left empty on purpose. The component has to find the segment above it in
  // the hierarchy.
  auto& now = inactiveComponent<AdvanceCutScene>("Now", &first->object());
  now.object().setActive(true);
  stepFrames(1);
  EXPECT_EQ(now.cutScene.get(), first) << "the segment it sits in";
  EXPECT_TRUE(on(second)) << "in its start's frame";

  auto& later = inactiveComponent<AdvanceCutScene>("Later", &second->object());
  later.delay = 2.0f;
  later.object().setActive(true);
  // A delay of 2 s is 16 frames of 0.125 s. The segment is still on after those 16 and goes off in
  // the 17th.
  stepFrames(16);
  EXPECT_TRUE(on(second));
  stepFrames(1);
  EXPECT_FALSE(on(second));
}

TEST_F(CutSceneChainTest, SetNextCutSceneRewiresAndCanAdvanceToTheNewNext) {
  auto& rewire = inactiveComponent<SetNextCutScene>("Rewire");
  rewire.previous = first;
  rewire.next = third;
  rewire.advanceImmediately = true;
  // Both the new link and the advance happen within this call, so the checks below need no frame
  // in between.
  rewire.object().setActive(true);
  EXPECT_EQ(first->next.get(), third);
  EXPECT_FALSE(on(first));
  EXPECT_TRUE(on(third));
  EXPECT_FALSE(on(second)) << "not the authored next";

  auto& atEnd = inactiveComponent<SetNextCutScene>("AtEnd");
  atEnd.previous = third;
  atEnd.next = second;
  // Puts the linking off, so next is still empty right after activation and is set once a frame
  // has run. As advanceImmediately is not set here, the third segment stays on.
  atEnd.waitForEndOfFrame = true;
  atEnd.object().setActive(true);
  EXPECT_EQ(third->next.get(), nullptr);
  stepFrames(1);
  EXPECT_EQ(third->next.get(), second);
  EXPECT_TRUE(on(third)) << "linked only";
}

TEST_F(CutSceneChainTest, AssignNextCutSceneNeedsTheDynamicSkipSettingUnlessToldOtherwise) {
  auto& assign = inactiveComponent<AssignNextCutScene>("Assign");
  assign.previous = first;
  assign.next = third;
  assign.object().setActive(true);
  stepFrames(1);
  EXPECT_EQ(first->next.get(), second) << "no setting: the authored link stays";

  // Switched off and on again so that the component acts once more, this time with the new
  // settings.
  assign.object().setActive(false);
  assign.requireDynamicCutSceneSkipFeature = false;
  assign.delay = 0.5f;
  assign.object().setActive(true);
  // The delay of 0.5 s is 4 frames of 0.125 s: after three the old link still stands, and the
  // fourth replaces it.
  stepFrames(3);
  EXPECT_EQ(first->next.get(), second);
  stepFrames(1);
  EXPECT_EQ(first->next.get(), third) << "0.5 s later";
}

TEST_F(CutSceneChainTest, AnIkCutScenesRulesAreSwitchedOnActivation) {
  // The cut scene itself is never activated. The two helpers change its fields through their
  // references as soon as they are switched on.
  auto& ik = inactiveComponent<IKCutScene>("IK");
  ik.disableAdvancement = true;
  auto& enable = inactiveComponent<EnableCutSceneAdvancement>("Enable");
  enable.cutScene = &ik;
  auto& autocompleted = inactiveComponent<SetCutSceneAdvanceWhenAutocompleted>("Autocompleted");
  autocompleted.cutScene = &ik;
  autocompleted.advanceWhenAutocompleted = true;
  enable.object().setActive(true);
  autocompleted.object().setActive(true);
  EXPECT_FALSE(ik.disableAdvancement);
  EXPECT_TRUE(ik.advanceWhenAutocompleted);
}

TEST_F(CutSceneChainTest, NamedCallsJoinTheParentIkCutScenesAdvanceUpToTheShorterList) {
  auto& ik = inactiveComponent<IKCutScene>("IK");
  ik.next = third;
  auto& counter = component<CallCounter>("Counter");
  auto& hooks = component<AssignCallbackToParentIKCutSceneAdvanceListener>("Hooks", &ik.object());
  // Targets and method names are two lists matched by position. Here they hold 3 and 2 entries, so
  // only two pairs are tried: counter with "count", which works, and counter with "countTwice",
  // which is reported and skipped.
  hooks.registerCallback(counter, "count");
  hooks.registerCallback(counter, "countTwice");
  hooks.targets.emplace_back(&counter);  // a third target without a method
  engine::LogCapture log;
  ik.object().setActive(true);
  stepFrames(1);
  EXPECT_EQ(log.count("3 targets and 2 methods"), 1);
  EXPECT_EQ(log.count("\"countTwice\" is no operation"), 1);
  // Hooking up must not call anything yet.
  EXPECT_EQ(counter.calls, 0);
  ik.object().setActive(false);  // a second activation replaces the hooks
  ik.object().setActive(true);
  stepFrames(1);
  ik.advanceCutScene();
  // Hooks added a second time on top of the old ones would make this 2.
  EXPECT_EQ(counter.calls, 1) << "when the cut scene accepts its advance";

  // Emptied so that the next count concerns only the stray component, which sits directly under
  // the level with no IK cut scene above it.
  log.clear();
  component<AssignCallbackToParentIKCutSceneAdvanceListener>("Stray");
  stepFrames(1);
  EXPECT_EQ(log.count("no IKCutScene"), 1);
}

TEST_F(CutSceneChainTest, TheCutSceneContinueButtonAdvancesTheCurrentSegmentAFrameAfterTheClick) {
  auto& behavior = component<AdvanceCutSceneContinueButtonBehavior>("Continue");
  auto& button = component<engine::Button>("Button");
  // The button is hidden within this call, while the advance waits for the next frame. That is why
  // the first segment is still on right after it.
  behavior.handleButtonClicked(&button, ContinueButtonType::Continue);
  EXPECT_FALSE(button.object().activeSelf()) << "the bookkeeping of every continue button";
  EXPECT_TRUE(on(first));
  stepFrames(1);
  EXPECT_FALSE(on(first));
  EXPECT_TRUE(on(second));

  // Created without a parent, so there is no level above it to advance. The missing button must be
  // accepted as well.
  auto& outside = *makeObject("Outside").addComponent<AdvanceCutSceneContinueButtonBehavior>();
  outside.handleButtonClicked(nullptr);
  stepFrames(1);
  EXPECT_TRUE(on(second)) << "outside a level only the bookkeeping runs";
}

TEST_F(CutSceneChainTest, TheBlendShapeContinueButtonAutocompletesTheHandlesAndAdvancesHalfASecondLater) {
  auto& left = component<HandleAskedToAutocomplete>("Left");
  auto& right = component<HandleAskedToAutocomplete>("Right");
  auto& behavior = component<AdvanceBlendShapeCutSceneContinueButtonBehavior>("Continue");
  // The handles are never given to the behaviour, which has to find them in the level by itself.
  // Both are asked to finish within 0.25 s.
  behavior.handleButtonClicked(nullptr);
  EXPECT_FLOAT_EQ(left.askedDuration, 0.25f);
  EXPECT_FLOAT_EQ(right.askedDuration, 0.25f);
  // Half a second is 4 frames of 0.125 s, so after three the first segment must still be on.
  stepFrames(3);
  EXPECT_TRUE(on(first));
  stepFrames(1);
  EXPECT_TRUE(on(second));

  // With nothing to wait for, the advance comes within the call. The second segment has no next
  // one, so it simply goes off.
  behavior.autocomplete = false;
  behavior.handleButtonClicked(nullptr);
  EXPECT_FALSE(on(second)) << "in the click's frame";
}

TEST_F(CutSceneChainTest, TheHudsDebugAdvanceEndsTheLoadedLevelsCurrentSegment) {
  auto* manager = makeObject("GameManager").addComponent<GameManager>();
  auto& hud = *makeObject("HUD").addComponent<BlendShapeGameplayUI>();
  // The manager exists but has no level yet, so the call must be harmless. The same call works
  // once the level is assigned.
  hud.debugAdvanceCutScene();
  EXPECT_TRUE(on(first)) << "no level loaded";
  manager->level = level;
  hud.debugAdvanceCutScene();
  EXPECT_TRUE(on(second));
  // Instance is static and outlasts this test's world, so it is cleared to keep later tests from
  // meeting this manager.
  GameManager::Instance = nullptr;
}

}  // namespace
}  // namespace vandoly
