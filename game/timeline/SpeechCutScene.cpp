/*
 * Plays a dialogue as a chain of routines. onStart hides everything and begins his first turn;
 * doHisTurn stops once the choice buttons are up, and a click carries on through advanceHerSpeech,
 * her bubble's continuation and doNextTurn, which runs doHisTurn again. currentSpeechIndex names
 * the turn, while answered_ and goingOn_ let each stage of it happen once.
 */
#include "game/timeline/SpeechCutScene.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/ui/SpeechBubble.h"

namespace vandoly {
namespace {

void show(SpeechBubble* bubble, bool shown) {
  if (bubble) bubble->object().setActive(shown);
}

// The button borrows its label from the answer bubble, so the text is kept in one place; if any
// part is missing, the button keeps its old label.
void setButtonText(engine::Button* button, const SpeechBubble* answer) {
  if (!button || !answer || !answer->text) return;
  if (auto* label = TransformUtils::find<engine::Text>(&button->transform(), SpeechCutScene::kButtonTextSearchDepth, true))
    label->text = answer->text->text;
}

}  // namespace

void SpeechCutScene::onStart() {
  CutScene::onStart();
  for (const auto& bubble : hisSpeechBubbles) show(bubble.get(), false);
  for (const auto& bubble : herSpeechBubbles) show(bubble.get(), false);
  show(hisTypingSpeechBubble.get(), false);
  showButtons(false);
  startRoutine(doHisTurn());
}

// Both answers must have a slot: turn 1 uses indices 2 and 3, so it needs at least four bubbles.
// With three, the turn counts as having no answers.
bool SpeechCutScene::hasAnswers(int turn) const {
  return 2 * static_cast<size_t>(turn) + 1 < herSpeechBubbles.size();
}

// Call this only when hasAnswers holds for the turn, as the index isn't checked here. The result
// can still be null for an empty slot.
SpeechBubble* SpeechCutScene::herAnswer(int turn, int choice) const {
  return herSpeechBubbles[2 * static_cast<size_t>(turn) + static_cast<size_t>(choice)].get();
}

void SpeechCutScene::showButtons(bool shown) {
  if (buttonCanvas) buttonCanvas->object().setActive(shown);
}

void SpeechCutScene::setYaw(float degrees) {
  engine::Camera* camera = engine::Camera::main();
  if (auto* rig = camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr) rig->Yaw = degrees;
}

engine::Routine SpeechCutScene::doHisTurn() {
  const int turn = currentSpeechIndex;
  SpeechBubble* line = static_cast<size_t>(turn) < hisSpeechBubbles.size() ? hisSpeechBubbles[turn].get() : nullptr;
  if (!line) {
    engine::Log::error("SpeechCutScene \"" + object().name() + "\": turn " + std::to_string(turn) +
                       " has no line in hisSpeechBubbles; the dialogue ends here");
    co_return;
  }
  if (SpeechBubble* typing = hisTypingSpeechBubble.get()) {
    // Line and typing bubble share a position, so his text appears where the typing was shown.
    typing->transform().setPosition(line->transform().position());
    show(typing, true);
  }
  co_await engine::waitSeconds(kTypingSeconds);
  show(hisTypingSpeechBubble.get(), false);
  show(line, true);
  // The routine ends here on the last turn with his line left on screen and the buttons still
  // hidden.
  if (!hasAnswers(turn)) co_return;
  setYaw(-yawEffectAngle);
  showButtons(true);
  setButtonText(topSelectionButton.get(), herAnswer(turn, 0));
  setButtonText(bottomSelectionButton.get(), herAnswer(turn, 1));
}

void SpeechCutScene::advanceHerSpeech(int choice) {
  const int turn = currentSpeechIndex;
  // Clicks are dropped once the turn has its pick, and so are choices other than 0 and 1, which
  // would reach into another turn's bubbles.
  if ((choice != 0 && choice != 1) || !hasAnswers(turn) || answered_) return;
  answered_ = true;
  SpeechBubble* answer = herAnswer(turn, choice);
  setYaw(yawEffectAngle);
  showButtons(false);
  if (!answer) return;
  // The bubble may keep the continuation for later, so it holds a Ref and tests it before use. The
  // turn is captured too, because currentSpeechIndex may have moved on by then.
  engine::Ref<SpeechCutScene> self = this;
  answer->advanceSpeechBubble([self, turn, choice] {
    if (self) self->showHerAnswerAndGoOn(turn, choice);
  });
}

// A kept continuation runs once: a second call, or one for an earlier turn,
// does nothing.
void SpeechCutScene::showHerAnswerAndGoOn(int turn, int choice) {
  // An inactive scene is turned away before goingOn_ is set, so the same continuation can still
  // succeed once the scene is active again.
  if (turn != currentSpeechIndex || !answered_ || goingOn_ || !object().activeInHierarchy()) return;
  goingOn_ = true;
  show(herAnswer(turn, choice), true);
  startRoutine(doNextTurn());
}

engine::Routine SpeechCutScene::doNextTurn() {
  co_await engine::waitSeconds(kNextTurnSeconds);
  // With the new index, a late continuation of the old turn no longer matches; clearing both flags
  // opens the new turn for its own pick.
  ++currentSpeechIndex;
  answered_ = false;
  goingOn_ = false;
  co_await doHisTurn();
}

namespace {

// The click handlers are registered as operations beside the fields, which makes them reachable by
// name.
const engine::TypeRegistration<SpeechCutScene, CutScene> registration("SpeechCutScene", [](auto& t) {
  using C = SpeechCutScene;
  t.field("hisTypingSpeechBubble", &C::hisTypingSpeechBubble)
      .field("hisSpeechBubbles", &C::hisSpeechBubbles)
      .field("herSpeechBubbles", &C::herSpeechBubbles)
      .field("topSelectionButton", &C::topSelectionButton)
      .field("bottomSelectionButton", &C::bottomSelectionButton)
      .field("buttonCanvas", &C::buttonCanvas)
      .field("yawEffectAngle", &C::yawEffectAngle)
      .operation("handleTopButtonClicked", &C::handleTopButtonClicked)
      .operation("handleBottomButtonClicked", &C::handleBottomButtonClicked)
      .operation("advanceHerSpeech", &C::advanceHerSpeech);
});

}  // namespace
}  // namespace vandoly
