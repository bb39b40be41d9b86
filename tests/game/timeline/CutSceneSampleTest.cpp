// The cut-scene sample level from its content file, played from an input
// script through the level's touch source and the event system: the finger
// drags the figure's right hand up to the target and lifts, which ends the
// IK segment; the dialogue types his line and offers her two answers, and
// one tap per turn picks one; her last answer ends the dialogue and the
// completion cut scene completes the level, once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/flow/GameManager.h"
#include "game/posing/IKGuidePoint.h"
#include "game/timeline/IKCutScene.h"
#include "game/timeline/SpeechCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/SpeechBubble.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

// The constructor sets up the whole scene and the test then only feeds input and steps frames,
// reading the results from the raw pointers below. Those point into the test world, so they hold
// only while the level lives.
class CutSceneSample : public testing::StickFigureScene {
 protected:
  CutSceneSample() : switches(makeObject("Switches")) {
    // Screen and Preferences are reached through statics, so both get a known state before the
    // level is instantiated. The switches are made even earlier, in the initializer list.
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    camera = addMainCamera();
    auto& managerObject = makeObject("GameManager");
    managerObject.addComponent<AnalyticsServiceHelper>();
    manager = managerObject.addComponent<GameManager>();
    level = engine::instantiate(loadTemplate("Levels/CutSceneSampleLevel"))->getComponent<StepRunnerLevel>();
    // The only frame before the test's first expectation, which already wants the level to have
    // chosen its current segment.
    stepFrames(1);
    pose = part<IKCutScene>("Pose");
    dialogue = part<SpeechCutScene>("Dialogue");
  }
  // Instance is static and outlives the fixture; cleared here, it cannot carry a manager of this
  // world into the next test.
  ~CutSceneSample() override { GameManager::Instance = nullptr; }

  // The path starts at the level's root and must name an existing object, because the result of
  // find is dereferenced at once.
  template <typename T>
  T* part(const std::string& path) const {
    return level->transform().find(path)->object().getComponent<T>();
  }
  // Asks before each frame and once more after the last, so a condition that already holds costs
  // no frame and a limit of 5 asks up to six times. The condition must therefore have no side
  // effects.
  template <typename Done>
  bool stepUntil(Done done, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      stepFrames(1);
    }
    return done();
  }
  bool shown(const engine::Ref<SpeechBubble>& bubble) const { return bubble->object().activeSelf(); }

  testing::DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  IKCutScene* pose = nullptr;
  SpeechCutScene* dialogue = nullptr;
};

TEST_F(CutSceneSample, TheDragEndsThePoseATapPerTurnAnswersAndTheLevelCompletesOnce) {
  engine::LogCapture log;
  EXPECT_EQ(level->currentCutScene.get(), pose);
  stepFrames(10);  // the guide point has settled on the hand
  // One script drives the drag and both later taps, so the frame limits below depend on its
  // timing.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/CutSceneSample.txt"));
  stepFrames(40);
  EXPECT_TRUE(pose->object().activeSelf()) << "held until the finger lifts";
  // With the 40 frames above, the segment must have advanced by the 45th frame after the script
  // began.
  ASSERT_TRUE(stepUntil([&] { return pose->advanced; }, 5));
  EXPECT_FALSE(pose->advancedByContinueButton);
  EXPECT_TRUE(pose->levelCompletionTriggered) << "it finished by its own progress";
  ASSERT_TRUE(stepUntil([&] { return level->currentCutScene.get() == dialogue; }, 40));
  EXPECT_FALSE(part<engine::BipedIK>("Figure")->enabled()) << "the pose is done with";
  EXPECT_FALSE(level->transform().find("Pose/Drag Plane/RightHand Guide Point")->object().activeSelf());

  ASSERT_TRUE(stepUntil([&] { return dialogue->buttonCanvas->object().activeSelf(); }, 120));
  EXPECT_TRUE(shown(dialogue->hisSpeechBubbles[0]));
  ASSERT_TRUE(stepUntil([&] { return shown(dialogue->herSpeechBubbles[0]); }, 150)) << "the upper answer is tapped";
  EXPECT_FALSE(shown(dialogue->herSpeechBubbles[1]));
  EXPECT_FALSE(dialogue->buttonCanvas->object().activeSelf());
  ASSERT_TRUE(stepUntil([&] { return dialogue->currentSpeechIndex == 1; }, 40));
  ASSERT_TRUE(stepUntil([&] { return dialogue->buttonCanvas->object().activeSelf(); }, 120));
  EXPECT_TRUE(shown(dialogue->hisSpeechBubbles[1]));

  ASSERT_TRUE(stepUntil([&] { return level->finished; }, 150)) << "her last answer ends the dialogue";
  EXPECT_FALSE(dialogue->object().activeSelf());
  EXPECT_EQ(dialogue->currentSpeechIndex, 1);
  EXPECT_FALSE(shown(dialogue->herSpeechBubbles[3])) << "her bubble handed on to its listeners";
  // Waits for any success, not for exactly one; the 120 frames after it leave room for a second
  // completion, which the counter and the log would then show.
  ASSERT_TRUE(stepUntil([&] { return manager->numberOfLevelSuccessesInARow > 0; }, 60));
  stepFrames(120);
  EXPECT_EQ(manager->numberOfLevelSuccessesInARow, 1) << "completed once";
  EXPECT_EQ(log.count("Issuing Level Completed analytics event"), 1);
  EXPECT_FALSE(log.contains("SpeechCutScene"));
}

}  // namespace
}  // namespace vandoly
