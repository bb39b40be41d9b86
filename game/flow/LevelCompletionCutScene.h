#pragma once
// The last segment of a level's chain: when it starts it finishes the level
// with success and celebrates it, then opens the level-complete screen
// after its delays, in this order, each step at least a frame after the
// one before: finish, `delayBeforeShowingConfetti`, the level-complete
// sound, confetti at every celebration spot, the success haptic,
// `delayBeforeCompletion`, completion. Completion is asked for by this
// segment alone: the level's finish hook leaves it to it. A level that has
// already failed is not celebrated.
#include "engine/runtime/Routine.h"
#include "game/flow/LevelCompletionCelebration.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

class Level;

class LevelCompletionCutScene : public CutScene {
 public:
  static constexpr int kCelebrationSearchDepth = 3;
  static constexpr float kHappyVoiceDelay = 0.5f;

  float delayBeforeShowingConfetti = 0.0f;
  float delayBeforeCompletion = 1.5f;
  bool playRandomHappyVoice = false;
  LevelCompletionCelebration::CelebrationType celebrationType = LevelCompletionCelebration::CelebrationType::Normal;

  void onStart() override;

  engine::Routine doHandleLevelCompletion(engine::Ref<Level> completed);
  engine::Routine doHideTitleAndThumbnail();
  engine::Routine doPlayRandomHappyVoice();
  void showConfetti();
};

}  // namespace vandoly
