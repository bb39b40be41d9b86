#pragma once
// A cut scene of two people talking, turn by turn. In turn i his typing
// bubble shows where his line will be, and after 1.5 s his line
// (hisSpeechBubbles[i]). When the turn has her two answers
// (herSpeechBubbles[2i] upper, [2i + 1] lower) the camera rig turns to
// −yawEffectAngle and the two choice buttons offer their texts; the pick
// turns the rig to +yawEffectAngle and asks her bubble how to go on (see
// SpeechBubble). Going on shows her answer and 0.5 s later his next turn
// begins. A turn without answers ends the dialogue: the segment then waits
// for an outside advance. A turn without his line is a content error that
// also ends it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/CutScene.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace vandoly {

class SpeechBubble;

class SpeechCutScene : public CutScene {
 public:
  static constexpr float kTypingSeconds = 1.5f;
  static constexpr float kNextTurnSeconds = 0.5f;
  static constexpr int kButtonTextSearchDepth = 5;

  engine::Ref<SpeechBubble> hisTypingSpeechBubble;
  std::vector<engine::Ref<SpeechBubble>> hisSpeechBubbles;  // one per turn
  std::vector<engine::Ref<SpeechBubble>> herSpeechBubbles;  // two per turn with a choice
  engine::Ref<engine::Button> topSelectionButton;
  engine::Ref<engine::Button> bottomSelectionButton;
  engine::Ref<engine::Canvas> buttonCanvas;  // holds the two buttons
  int currentSpeechIndex = 0;                // run-time: the current turn
  float yawEffectAngle = 10.0f;              // degrees

  void onStart() override;

  void handleTopButtonClicked() { advanceHerSpeech(0); }
  void handleBottomButtonClicked() { advanceHerSpeech(1); }
  // choice 0 is the upper answer, 1 the lower.
  void advanceHerSpeech(int choice);

 private:
  engine::Routine doHisTurn();
  engine::Routine doNextTurn();
  void showHerAnswerAndGoOn(int turn, int choice);
  bool hasAnswers(int turn) const;
  SpeechBubble* herAnswer(int turn, int choice) const;
  void showButtons(bool shown);
  void setYaw(float degrees);

  bool answered_ = false;  // the current turn's pick was made; one per turn
  bool goingOn_ = false;   // her answer shows; the next turn is on its way
};

}  // namespace vandoly
