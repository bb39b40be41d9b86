#pragma once
// The on-screen icon of a runner level that shows what the player's timeline
// does: blinking pause while it stands or crawls, blinking fast-forward while
// it plays at full speed, a mirrored fast-forward with the tape effects while
// it runs back. Only on runner step levels; elsewhere it switches itself off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/AnalogueNoise.h"
#include "engine/render/ColourBleed.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/TapeRewind.h"
#include "engine/render/TelevisionEffect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace vandoly {

class PlayerCharacter;
class StepTimelineUpdater;

class GameplayStateIconVisualizer : public engine::Behaviour {
 public:
  enum class State { Pause = 0, Play = 1, FastForward = 2, Reverse = 3, None = 4 };

  engine::Ref<engine::Image> pauseImage;
  engine::Ref<engine::Image> playImage;
  engine::Ref<engine::Image> fastForwardImage;
  State currentState = State::None;
  engine::Ref<StepTimelineUpdater> updater;
  float lastTime = 0.0f;
  engine::TweenHandle tween;  // the blink
  engine::TweenHandle postProcessingTween;
  engine::Ref<engine::PostProcessVolume> volume;  // the scene's, found on start
  engine::TapeRewind* vhrEffect = nullptr;        // settings inside the volume's profile
  engine::AnalogueNoise* analogEffect = nullptr;
  engine::ColourBleed* bleedEffect = nullptr;
  engine::TelevisionEffect* tvEffect = nullptr;
  float lastVolume = 0.0f;
  engine::Ease ease = engine::Ease::OutSine;  // not used
  inline static float originalBleedAmount = 0.0f;  // the bleed amount first found
  engine::Ref<PlayerCharacter> player;
  bool isRewinding = false;

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void setState(State state);
  void setVolume(float f);

 private:
  State stateFor(float time) const;
  // Shows `image` and blinks it forever: `off` seconds hidden, `on` shown.
  void blink(engine::Image& image, float off, float on);
  void switchEffects(bool analogue, bool bleed);
};

}  // namespace vandoly
