// The segments of a cut-scene level: a guided segment finishes by itself once
// its progress stays below the threshold (by the 0.25 s checks and the
// provider's delay, or at once after a touch-up); IK, blend-shape and ragdoll
// segments take one advance and finish their task first; a dialogue runs
// turn by turn. Frames are 0.125 s, so every wait is a whole number of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompletionCutScene.h"
#include "game/flow/TitleCompletionUICustomization.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/timeline/BlendShapeCutScene.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "game/timeline/IKCutScene.h"
#include "game/timeline/RagdollCutScene.h"
#include "game/timeline/SpeechCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/ShowContinueButtonWithDelay.h"
#include "game/ui/SpeechBubble.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// An eighth of a second is exact in binary, so summed frames hit the waits without rounding: 2
// frames are 0.25 s, 4 are 0.5 s, 8 are 1 s and 12 are 1.5 s.
constexpr float kFrame = 0.125f;

// Answers an autocompletion request as told and remembers its duration.
class AnsweringGuidePoint : public BlendShapeGuidePoint {
 public:
  bool answer = true;
  // Stays negative until a request comes, so a duration of zero would still show as asked.
  float askedDuration = -1.0f;
  // Leaves autocompleted alone: accepting a request does not mark the point as done, and the tests
  // set that flag themselves.
  bool autocomplete(float duration) override {
    askedDuration = duration;
    return answer;
  }
};

// Holds one level with a segment under test and a plain "Next" segment behind it. A test adds the
// segment, starts the level and counts frames until "Next" becomes active, which is the sign of an
// advance.
class CutSceneTest : public engine::testing::WorldTest {
 protected:
  CutSceneTest() : levelObject(makeObject("Level")) {
    world.clock().frameTime = kFrame;
    // The level stays off while it is put together, so nothing in it runs before startLevel and
    // tests can still set fields.
    levelObject.setActive(false);
    level = levelObject.addComponent<StepRunnerLevel>();
    input = levelObject.addComponent<InputManager>();
    auto& nextObject = makeObject("Next", &levelObject);
    // Off from the start, since advanced() reads this very flag; a test that runs several segments
    // has to switch it off again between them.
    nextObject.setActive(false);
    next = nextObject.addComponent<CutScene>();
  }
  // The current segment, with a provider at `remaining` when asked for.
  template <typename T>
  T& segment(float remaining = 1.0f, bool withProvider = true) {
    // May also be called while the level runs: no frame passes before the fields are set. The
    // remaining value is ignored without a provider, and `provider` then still points to an
    // earlier segment's one, if there was any.
    auto& o = makeObject("Task", &levelObject);
    auto* s = o.addComponent<T>();
    if (withProvider) {
      provider = makeObject("Progress", &o).addComponent<CustomValueProgressProvider>();
      provider->progress = remaining;
      s->progressProvider = provider;
    }
    s->next = next;
    return *s;
  }
  void startLevel() {
    levelObject.setActive(true);
    // This frame starts the segment and is not part of the waits counted afterwards.
    stepFrames(1);
  }
  bool advanced() const { return next->object().activeSelf(); }
  // Frames until `done` holds, or -1.
  template <typename Done>
  int framesUntil(Done done, int limit = 100) {
    // Steps before it asks, so the smallest answer is 1, even for a condition that held
    // beforehand. Callers that expect an immediate effect must look at it first.
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (done()) return n;
    }
    return -1;
  }
  int framesUntilAdvanced(int limit = 100) {
    return framesUntil([this] { return advanced(); }, limit);
  }

  engine::SceneObject& levelObject;
  StepRunnerLevel* level = nullptr;
  InputManager* input = nullptr;
  CutScene* next = nullptr;
  CustomValueProgressProvider* provider = nullptr;
};

// The first check comes 0.25 s after the start, the advance the provider's
// delay later, at the end of that frame.
TEST_F(CutSceneTest, AGuidedSegmentFinishesStrictlyBelowItsThresholdAfterTheCheckAndTheDelay) {
  struct Case {
    float remaining;
    float delayBeforeFinish;
    int frames;  // -1: never
  };
  // The threshold itself, 0.2, does not count as reached. For 0.19 the check takes 2 frames and
  // the delay 1 s / 0.125 s = 8, so 10 in all; a delay of 2 s makes it 2 + 16 = 18. The limit of
  // 40 frames leaves both well inside.
  for (const Case& c : {Case{0.2f, 1.0f, -1}, Case{0.19f, 1.0f, 2 + 8}, Case{0.19f, 2.0f, 2 + 16}}) {
    auto& task = segment<GuideCutScene>(c.remaining);
    provider->delayBeforeFinish = c.delayBeforeFinish;
    startLevel();
    EXPECT_EQ(level->currentCutScene.get(), &task);
    EXPECT_EQ(framesUntilAdvanced(40), c.frames) << "remaining " << c.remaining << ", delay " << c.delayBeforeFinish;
    EXPECT_EQ(task.levelCompletionTriggered, c.frames > 0);
    // Returns the fixture to its state before startLevel, so the next case's segment is the only
    // one in the level besides "Next" and its start is counted afresh.
    levelObject.setActive(false);
    engine::destroyImmediate(&task.object());
    next->object().setActive(false);
  }
}

TEST_F(CutSceneTest, ATouchUpThatReachesTheProgressAdvancesTwoEndsOfFrameLaterWithoutTheDelay) {
  auto& task = segment<GuideCutScene>(0.1f);
  // 100 s would be 800 frames, so an advance within the next few can only come from the touch-up.
  provider->delayBeforeFinish = 100.0f;
  startLevel();
  // The listeners are called directly, with true for finger down and false for finger up; no touch
  // has to be simulated.
  input->touchToggleListeners.invoke(true);
  stepFrames(1);
  EXPECT_FALSE(advanced()) << "a touch-down checks nothing";
  input->touchToggleListeners.invoke(false);
  stepFrames(1);
  EXPECT_FALSE(advanced());
  stepFrames(1);
  EXPECT_TRUE(advanced());
  EXPECT_FALSE(task.object().activeSelf());
  EXPECT_EQ(level->currentCutScene.get(), next);

  // Off, it no longer listens to the finger.
  auto& later = segment<GuideCutScene>(0.1f);
  // Cleared before the segment has had a frame, so it is already off when the segment starts in
  // the step below.
  later.avoidDelayIfTouchUpAndProgressAchieved = false;
  stepFrames(1);
  input->touchToggleListeners.invoke(false);
  // Together with the starting frame this makes 4, well short of the 2 + 8 that the check and the
  // provider's default delay take.
  stepFrames(3);
  EXPECT_TRUE(later.object().activeSelf()) << "without the switch a touch-up waits for the delay";
}

TEST_F(CutSceneTest, ProgressRisingDuringTheDelayEndsThatRoundAndALaterCheckStartsAnother) {
  segment<GuideCutScene>(0.1f);
  startLevel();
  stepFrames(2 + 4);  // checked, halfway through the delay
  provider->progress = 0.5f;
  // The round would have ended at frame 10; these 8 frames run on to frame 14, so the raised
  // progress is seen when the delay is over.
  stepFrames(8);
  EXPECT_FALSE(advanced());
  provider->progress = 0.1f;
  // No exact count here, as it depends on where in the 0.25 s rhythm the progress dropped again.
  EXPECT_GT(framesUntilAdvanced(), 0);
}

TEST_F(CutSceneTest, WithoutAdvanceByProgressTheTaskIsMeasuredButTheSegmentWaits) {
  auto& task = segment<GuideCutScene>(0.0f);
  task.allowAdvanceByProgressProvider = false;
  startLevel();
  // 5 s, four times as long as the 10 frames a segment with this progress would normally need.
  stepFrames(40);
  EXPECT_FALSE(advanced());
  EXPECT_FALSE(task.levelCompletionTriggered);
  // Switched on in mid-run, so the segment must still be measuring and must not have spent its
  // completion on the earlier checks.
  task.setAllowAdvanceByProgressProvider(true);
  EXPECT_GT(framesUntilAdvanced(), 0);
}

TEST_F(CutSceneTest, ASegmentWithoutLevelOrTouchSourceStillChecksItsProgress) {
  // Removed before the level starts, so the segment finds no touch source and has to rely on its
  // timed checks.
  engine::destroyImmediate(input);
  segment<GuideCutScene>(0.1f);
  startLevel();
  EXPECT_EQ(framesUntilAdvanced(), 2 + 8);

  // Made outside the level object, so this segment has no level above it. It also has no `next`,
  // and ending means just switching itself off.
  auto& loose = makeObject("Loose");
  auto* alone = loose.addComponent<GuideCutScene>();
  auto* own = makeObject("Progress", &loose).addComponent<CustomValueProgressProvider>();
  own->progress = 0.1f;
  alone->progressProvider = own;
  // One frame to start, 2 to the check and 8 for the default delay of 1 s; there is no startLevel
  // call to take the first one.
  stepFrames(11);
  EXPECT_FALSE(loose.activeSelf()) << "it ends, with nothing to activate";
}

TEST_F(CutSceneTest, AnIkSegmentWaitingForAutocompletionWithNoGuidePointsFinishesAtItsFirstCheck) {
  auto& task = segment<IKCutScene>(1.0f, false);
  // With an empty list the condition "all points are autocompleted" holds from the beginning, so
  // the segment ends instead of waiting for good.
  task.advanceWhenAutocompleted = true;
  startLevel();
  EXPECT_TRUE(task.autocompletingGuidePoints.empty());
  EXPECT_EQ(framesUntilAdvanced(), 2 + 1) << "the first check, then the end of the next frame";
}

TEST_F(CutSceneTest, AnIkSegmentFinishesWhenEveryGuidePointItWaitsForIsAutocompleted) {
  // The point hangs under the level, not under the segment, and is still collected when the
  // segment starts.
  auto& pointObject = makeObject("Hand", &levelObject);
  auto* hand = pointObject.addComponent<AnsweringGuidePoint>();
  auto& task = segment<IKCutScene>(1.0f, false);
  task.advanceWhenAutocompleted = true;
  startLevel();
  ASSERT_EQ(task.autocompletingGuidePoints.size(), 1u);
  EXPECT_EQ(task.autocompletingGuidePoints[0].get(), hand);
  // 1.25 s, enough for several checks to find the point unfinished.
  stepFrames(10);
  EXPECT_FALSE(advanced());
  hand->autocompleted = true;
  EXPECT_GT(framesUntilAdvanced(), 0);
}

TEST_F(CutSceneTest, AnIkSegmentAdvancedByAButtonAutocompletesItsPoseOverOneAndAHalfSeconds) {
  struct Case {
    bool byButton;
    bool answer;
    float duration;
    int frames;  // until the next segment: the wait only when a point took the request
  };
  // The duration asked for is also the wait: 1.5 s / 0.125 s = 12 frames by button, 0.5 s = 4
  // frames otherwise. When the point refuses, nothing is left to wait for and "Next" is active
  // before the call returns.
  for (const Case& c : {Case{true, true, 1.5f, 12}, Case{false, true, 0.5f, 4}, Case{true, false, 1.5f, 0}}) {
    auto* hand = makeObject("Hand", &levelObject).addComponent<AnsweringGuidePoint>();
    hand->answer = c.answer;
    auto& task = segment<IKCutScene>(1.0f, false);
    int listened = 0;
    task.advanceListeners.add([&] { ++listened; });
    startLevel();
    if (c.byButton)
      task.advanceCutSceneByContinueButton();
    else
      task.advanceCutScene();
    EXPECT_EQ(listened, 1) << "at the moment of the advance";
    EXPECT_FLOAT_EQ(hand->askedDuration, c.duration);
    EXPECT_EQ(task.advancedByContinueButton, c.byButton);
    // framesUntilAdvanced cannot return 0, so the immediate case is read off first.
    EXPECT_EQ(advanced() ? 0 : framesUntilAdvanced(), c.frames) << "button " << c.byButton << ", answer " << c.answer;
    task.advanceCutScene();
    EXPECT_EQ(listened, 1) << "one advance in its life";
    levelObject.setActive(false);
    engine::destroyImmediate(&task.object());
    // The point is not a child of the segment and has to go separately, or the next case would
    // find two points under the level.
    engine::destroyImmediate(&hand->object());
    next->object().setActive(false);
  }
}

TEST_F(CutSceneTest, AnIkSegmentThatIsOffOrHeldBackSpendsNoAdvance) {
  auto& task = segment<IKCutScene>(0.0f);
  int listened = 0;
  task.advanceListeners.add([&] { ++listened; });
  task.object().setActive(false);
  startLevel();
  // The call must neither tell the listeners nor use up the single advance, because the second
  // half of the test still needs it.
  task.advanceCutScene();
  EXPECT_FALSE(task.advanced) << "an inactive segment ignores the call";
  EXPECT_EQ(listened, 0);

  task.setDisableAdvancement(true);
  task.object().setActive(true);
  // The segment starts here and not in startLevel, so its starting frame comes on top of the 2 +
  // 8.
  stepFrames(2 + 8 + 1);
  EXPECT_TRUE(task.levelCompletionTriggered) << "the progress completion is spent";
  EXPECT_FALSE(task.advanced);
  EXPECT_FALSE(advanced());

  task.setDisableAdvancement(false);
  // Lifting the hold does not make up for the lost advance: the progress completion is already
  // spent, so it takes an explicit call.
  task.advanceCutSceneByContinueButton();
  EXPECT_EQ(listened, 1);
  EXPECT_GT(framesUntilAdvanced(), 0);
}

TEST_F(CutSceneTest, ABlendShapeSegmentWithAButtonWaitsForEveryHandleAndAdvancesOnce) {
  auto* left = makeObject("Left", &levelObject).addComponent<AnsweringGuidePoint>();
  auto* right = makeObject("Right", &levelObject).addComponent<AnsweringGuidePoint>();
  auto& task = segment<BlendShapeCutScene>(0.1f);
  // The button's presence under the segment is what makes it wait for the handles. Its delay of
  // 100 s lies far beyond the end of the test.
  makeObject("Button", &task.object()).addComponent<ShowContinueButtonWithDelay>()->skipDelay = 100.0f;
  int listened = 0;
  task.advanceListeners.add([&] { ++listened; });
  startLevel();
  stepFrames(2 + 8 + 1);
  EXPECT_TRUE(task.levelCompletionTriggered);
  EXPECT_FALSE(task.advanced) << "the progress alone does not end it";
  left->autocompleted = true;
  // 1 s holds two of the 0.5 s checks, and both must find the right handle still open.
  stepFrames(8);
  EXPECT_FALSE(task.advanced);
  right->autocompleted = true;
  // At most 4 frames, because the flag may be set anywhere between two checks.
  EXPECT_LE(framesUntil([&] { return task.advanced; }), 4) << "checked every 0.5 s";
  EXPECT_EQ(listened, 1);
  EXPECT_FALSE(left->object().activeSelf()) << "its handles go away";
  EXPECT_FALSE(right->object().activeSelf());
  EXPECT_FALSE(advanced()) << "until delayBeforeAdvance has passed";
  // The default delayBeforeAdvance of 0.5 s, counted from the advance and not from the handles'
  // completion.
  EXPECT_EQ(framesUntilAdvanced(), 4);
  task.advanceCutScene();
  EXPECT_EQ(listened, 1);
}

TEST_F(CutSceneTest, ABlendShapeSegmentWithoutAButtonAndARagdollSegmentAdvanceAfterTheirDelay) {
  auto& shape = segment<BlendShapeCutScene>(0.1f);
  shape.delayBeforeAdvance = 1.0f;
  startLevel();
  stepFrames(2 + 8);
  // The segment counts as advanced in the very frame its progress completes, at frame 10; only the
  // switch to "Next" waits for the further 8.
  EXPECT_TRUE(shape.advanced);
  EXPECT_EQ(framesUntilAdvanced(), 8);

  // Switched off again so that it can signal the second segment's advance as well.
  next->object().setActive(false);
  auto& limb = segment<RagdollCutScene>(1.0f, false);
  int listened = 0;
  limb.advanceListeners.add([&] { ++listened; });
  // The level is already running, so the new segment needs a frame of its own to start before it
  // is told to advance.
  stepFrames(1);
  limb.advanceCutScene();
  limb.advanceCutScene();
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(framesUntilAdvanced(), 4);
}

class SpeechCutSceneTest : public CutSceneTest {
 protected:
  // Builds the dialogue without any turns while the level is still off. A test adds them with
  // lines() before startLevel, then picks answers by calling the button handlers directly.
  SpeechCutSceneTest() {
    auto& o = makeObject("Dialogue", &levelObject);
    speech = o.addComponent<SpeechCutScene>();
    speech->next = next;
    speech->hisTypingSpeechBubble = bubble(o, "Typing", "...");
    auto& canvas = makeObject("Buttons", &o);
    speech->buttonCanvas = canvas.addComponent<engine::Canvas>();
    speech->topSelectionButton = button(canvas, "Top");
    speech->bottomSelectionButton = button(canvas, "Bottom");
  }
  SpeechBubble* bubble(engine::SceneObject& parent, const std::string& name, const std::string& line) {
    auto& o = makeObject(name, &parent);
    makeObject("Text", &o).addComponent<engine::Text>()->text = line;
    return o.addComponent<SpeechBubble>();
  }
  // The label starts without a text; the dialogue writes the current answer into it, and label()
  // reads it back.
  engine::Button* button(engine::SceneObject& parent, const std::string& name) {
    auto& o = makeObject(name, &parent);
    makeObject("Label", &o).addComponent<engine::Text>();
    return o.addComponent<engine::Button>();
  }
  // His line per turn and her answers, two per entry of `answers`.
  void lines(int his, int answerPairs) {
    for (int i = 0; i < his; ++i)
      speech->hisSpeechBubbles.emplace_back(bubble(speech->object(), "His" + std::to_string(i), "Line " + std::to_string(i)));
    // Turn t owns answers 2t for the top button and 2t + 1 for the bottom one: turn 1 has "Answer
    // 2" and "Answer 3". With more lines than pairs, the last turns have no answers.
    for (int i = 0; i < 2 * answerPairs; ++i)
      speech->herSpeechBubbles.emplace_back(
          bubble(speech->object(), "Her" + std::to_string(i), "Answer " + std::to_string(i)));
  }
  bool shown(const engine::Ref<SpeechBubble>& b) const { return b->object().activeSelf(); }
  bool buttonsShown() const { return speech->buttonCanvas->object().activeSelf(); }
  std::string label(engine::Button& b) const { return b.object().getComponentInChildren<engine::Text>()->text; }

  SpeechCutScene* speech = nullptr;
};

TEST_F(SpeechCutSceneTest, EachTurnTypesHisLineOffersHerAnswersAndGoesOnAfterHerPick) {
  lines(3, 2);
  startLevel();
  EXPECT_TRUE(shown(speech->hisTypingSpeechBubble));
  EXPECT_FALSE(shown(speech->hisSpeechBubbles[0]));
  EXPECT_FALSE(buttonsShown());
  stepFrames(12);  // 1.5 s of typing
  EXPECT_FALSE(shown(speech->hisTypingSpeechBubble));
  EXPECT_TRUE(shown(speech->hisSpeechBubbles[0]));
  EXPECT_TRUE(buttonsShown());
  EXPECT_EQ(label(*speech->topSelectionButton), "Answer 0");
  EXPECT_EQ(label(*speech->bottomSelectionButton), "Answer 1");

  speech->handleBottomButtonClicked();
  EXPECT_FALSE(buttonsShown());
  EXPECT_TRUE(shown(speech->herSpeechBubbles[1]));
  EXPECT_FALSE(shown(speech->herSpeechBubbles[0]));
  speech->handleTopButtonClicked();
  EXPECT_FALSE(shown(speech->herSpeechBubbles[0])) << "one pick per turn";
  // 3 frames are 0.375 s, still inside the 0.5 s pause; the fourth completes it.
  stepFrames(3);
  EXPECT_EQ(speech->currentSpeechIndex, 0);
  stepFrames(1);
  EXPECT_EQ(speech->currentSpeechIndex, 1) << "0.5 s after her answer";
  EXPECT_TRUE(shown(speech->hisTypingSpeechBubble));
  stepFrames(12);
  EXPECT_TRUE(shown(speech->hisSpeechBubbles[1]));
  EXPECT_EQ(label(*speech->topSelectionButton), "Answer 2");

  speech->handleTopButtonClicked();
  // 4 frames for the pause after her answer, then 12 for typing his next line.
  stepFrames(4 + 12);
  EXPECT_EQ(speech->currentSpeechIndex, 2);
  EXPECT_TRUE(shown(speech->hisSpeechBubbles[2])) << "the last turn has no answers";
  EXPECT_FALSE(buttonsShown());
  EXPECT_FALSE(advanced()) << "it waits for an outside advance";
}

TEST_F(SpeechCutSceneTest, ATurnWithoutHisLineEndsTheDialogueWithOneError) {
  // The second pair gives turn 1 its answers while his line for it is missing, so the buttons
  // staying hidden is due to the missing line.
  lines(1, 2);
  engine::LogCapture log;
  startLevel();
  stepFrames(12);
  speech->handleTopButtonClicked();
  stepFrames(4 + 12);
  EXPECT_EQ(speech->currentSpeechIndex, 1);
  EXPECT_EQ(log.count("turn 1 has no line in hisSpeechBubbles"), 1);
  EXPECT_FALSE(buttonsShown());
}

TEST_F(SpeechCutSceneTest, HerBubbleMayKeepTheDialogueForItsListenersOrFailTheLevel) {
  lines(2, 2);
  // The upper answer of the first turn hands on to its level-set listeners.
  SpeechBubble& kept = *speech->herSpeechBubbles[0];
  // What the call does is harmless, as the bubble is active by then anyway. Its presence alone
  // makes the bubble wait for its listeners rather than hand back to the dialogue.
  kept.advanceEvent.persistentCalls.push_back({&kept.object(), "setActive", true});
  SpeechBubble& wrong = *speech->herSpeechBubbles[3];
  wrong.failWhenSelected = true;
  startLevel();
  stepFrames(12);
  speech->handleTopButtonClicked();
  // Twice the usual 0.5 s pause, so a bubble that went on by itself would be noticed.
  stepFrames(8);
  EXPECT_EQ(speech->currentSpeechIndex, 0) << "the dialogue waits for the bubble";
  kept.forceAdvanceSpeechBubble();
  stepFrames(4 + 12);
  EXPECT_EQ(speech->currentSpeechIndex, 1);

  speech->handleBottomButtonClicked();
  EXPECT_TRUE(shown(speech->herSpeechBubbles[3])) << "a wrong answer shows itself";
  // 7 frames are 0.875 s; the eighth completes the second.
  stepFrames(7);
  EXPECT_FALSE(level->finished);
  stepFrames(1);
  EXPECT_TRUE(level->finished) << "and fails the level 1 s later";
  EXPECT_EQ(speech->currentSpeechIndex, 1);
}

TEST_F(SpeechCutSceneTest, AWrongAnswerAfterAnEarlierFailureInARowWinsTheLevelInstead) {
  lines(1, 1);
  speech->herSpeechBubbles[0]->failWhenSelected = true;
  auto* manager = makeObject("GameManager").addComponent<GameManager>();
  // One earlier failure is what turns the wrong answer into a win; without it the same pick fails
  // the level.
  manager->numberOfLevelFailsInARow = 1;
  auto& titleObject = makeObject("Title", &levelObject);
  auto* title = titleObject.addComponent<TitleCompletionUICustomization>();
  title->setEnabled(false);
  auto& completionObject = makeObject("Completion", &levelObject);
  completionObject.setActive(false);
  auto* completion = completionObject.addComponent<LevelCompletionCutScene>();
  // Set to a value other than zero so that the later expectation proves it was cleared.
  completion->delayBeforeShowingConfetti = 0.5f;
  startLevel();
  stepFrames(12);
  speech->handleTopButtonClicked();
  stepFrames(8);
  EXPECT_TRUE(completionObject.activeSelf());
  EXPECT_TRUE(title->enabled());
  EXPECT_FLOAT_EQ(completion->delayBeforeShowingConfetti, 0.0f);
  EXPECT_FLOAT_EQ(completion->delayBeforeCompletion, 0.0f);
  stepFrames(1);
  EXPECT_TRUE(level->finished);
  EXPECT_FALSE(level->finishedWithFailure);
  // The fixture has no destructor for this, and the static pointer would outlast the manager made
  // in this test.
  GameManager::Instance = nullptr;
}

}  // namespace
}  // namespace vandoly
