/*
 * Ends a level with two routines started together. The first finishes the level, waits, plays the
 * celebration, waits again and asks GameManager for completion; the second adds a ClearTitle a
 * frame after the start. They share no state.
 */
#include "game/flow/LevelCompletionCutScene.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/GameManager.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/ClearTitle.h"

namespace vandoly {

void LevelCompletionCutScene::onStart() {
  CutScene::onStart();
  startRoutine(doHandleLevelCompletion(engine::Ref<Level>(level.get())));
  startRoutine(doHideTitleAndThumbnail());
}

engine::Routine LevelCompletionCutScene::doHandleLevelCompletion(engine::Ref<Level> completed) {
  if (completed) {
    if (completed->finishedWithFailure) {
      // Ends this routine before its waits, so a failed level gets neither the celebration nor the
      // completion call. The title routine still runs.
      engine::Log::info("LevelCompletionCutScene: " + completed->object().name() + " has failed, no celebration");
      co_return;
    }
    // Set before the finish call, whose hook leaves completion to this segment when it finds the
    // flag; in the other order completion could be asked for twice.
    completed->completionLeftToCutScene = true;
    completed->finishLevelWithSuccess();
  } else {
    // Only a warning: without a level the celebration and the completion call still follow.
    engine::Log::warning("LevelCompletionCutScene on " + object().name() + " is in no level");
  }
  co_await engine::waitSeconds(delayBeforeShowingConfetti);
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playLevelComplete();
  showConfetti();
  VibrationManager::vibrateSuccess();
  co_await engine::waitSeconds(delayBeforeCompletion);
  // Looked up after the wait rather than held across it, as the manager may have gone meanwhile.
  if (GameManager* manager = GameManager::Instance.get()) manager->handleLevelComplete(true);
}

engine::Routine LevelCompletionCutScene::doHideTitleAndThumbnail() {
  co_await engine::nextFrame();
  object().addComponent<ClearTitle>();
}

engine::Routine LevelCompletionCutScene::doPlayRandomHappyVoice() {
  co_await engine::waitSeconds(kHappyVoiceDelay);
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playHappyVoice();
}

void LevelCompletionCutScene::showConfetti() {
  std::vector<LevelCompletionCelebration*> spots;
  TransformUtils::findAllInScene(spots, kCelebrationSearchDepth);
  for (LevelCompletionCelebration* spot : spots) spot->celebrate(celebrationType);
}

namespace {

const engine::TypeRegistration<LevelCompletionCutScene, CutScene> registration("LevelCompletionCutScene", [](auto& t) {
  t.field("delayBeforeShowingConfetti", &LevelCompletionCutScene::delayBeforeShowingConfetti)
      .field("delayBeforeCompletion", &LevelCompletionCutScene::delayBeforeCompletion)
      .field("playRandomHappyVoice", &LevelCompletionCutScene::playRandomHappyVoice)
      .field("celebrationType", &LevelCompletionCutScene::celebrationType);
});

}  // namespace
}  // namespace vandoly
