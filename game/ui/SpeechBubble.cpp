/*
 * Decides what picking a bubble leads to: a wrong answer, an event or simply the next step.
 * advanceSpeechBubble tests them in that order and the first match takes the call. With an event
 * the callback is held back until forceAdvanceSpeechBubble runs it, so the dialogue waits for that
 * call.
 */
#include "game/ui/SpeechBubble.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TransformExtensions.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompletionCutScene.h"
#include "game/flow/TitleCompletionUICustomization.h"

namespace vandoly {

void SpeechBubble::onCreate() {
  rectTransform = engine::RectTransform::find(object());
  text = TransformUtils::find<engine::Text>(&transform(), kTextSearchDepth, true);
}

void SpeechBubble::advanceSpeechBubble(std::function<void()> callback) {
  // In this branch the callback is neither run nor stored.
  if (failWhenSelected) {
    object().setActive(true);
    startRoutine(doWrongAnswer());
    return;
  }
  if (!advanceEvent.persistentCalls.empty()) {
    // Stored before the event fires, because a listener may call forceAdvanceSpeechBubble while
    // the event is still being invoked.
    lastActionCallbackToAdvanceSpeech = std::move(callback);
    advanceEvent.invoke();
    return;
  }
  // Calling an empty std::function throws, hence the test.
  if (callback) callback();
}

void SpeechBubble::forceAdvanceSpeechBubble() {
  if (lastActionCallbackToAdvanceSpeech) lastActionCallbackToAdvanceSpeech();
}

engine::Routine SpeechBubble::doWrongAnswer() {
  co_await engine::waitSeconds(kWrongAnswerSeconds);
  Level* level = TransformExtensions::findLevelParent(transform());
  const GameManager* manager = GameManager::Instance.get();
  // The wrong answer being handled is not yet in the count: at 0 the level fails, at 1 or more it
  // takes the winning path.
  if (level && manager && manager->numberOfLevelFailsInARow > 0) {
    // A second wrong answer in a row wins the level instead.
    if (auto* title = TransformUtils::find<TitleCompletionUICustomization>(&level->transform(), kTitleSearchDepth, true))
      title->setEnabled(true);
    if (auto* completion =
            TransformUtils::find<LevelCompletionCutScene>(&level->transform(), kCompletionSearchDepth, true)) {
      // Both delays are zeroed before the cut scene's object is activated, so it can't start with
      // the longer ones.
      completion->delayBeforeShowingConfetti = 0.0f;
      completion->delayBeforeCompletion = 0.0f;
      completion->object().setActive(true);
    }
    co_return;
  }
  if (level) level->finishLevelWithFailure();
}

namespace {

const engine::TypeRegistration<SpeechBubble, engine::Behaviour> registration("SpeechBubble", [](auto& t) {
  t.field("failWhenSelected", &SpeechBubble::failWhenSelected)
      .field("advanceEvent", &SpeechBubble::advanceEvent)
      .operation("forceAdvanceSpeechBubble", &SpeechBubble::forceAdvanceSpeechBubble);
});

}  // namespace
}  // namespace vandoly
