#pragma once
// The music of a runner level follows its player's timeline: it starts the
// level music muffled until the player's updater autoplays, is muffled
// through a low-pass filter while the game is paused, the timeline runs
// slower than 1 or a breakpoint holds it, drops further when the player dies
// (and stays there until the rewind), and its pitch dips while the rewind
// runs back. A runner level makes one from the shared template as its child
// at start, so it lives exactly as long as the level.
//
// Without a music source (music switched off) no filter is made; the state
// is tracked all the same. With the HUD's music bars linked it also scales
// them down while muffled, and further when the player dies.
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class AudioBarVisualization;
class PlayerCharacter;

class MusicSlowMoEffect : public engine::Behaviour {
 public:
  static constexpr float kForcedAutoplayMediumFrequency = 1500.0f;  // Hz
  static constexpr float kSuperLowMediumFrequency = 500.0f;         // Hz
  static constexpr float kStartFade = 0.5f;                         // seconds
  static constexpr float kStateFade = 1.0f;
  static constexpr float kRewindFade = 1.5f;
  static constexpr float kAutoplayPollInterval = 0.1f;
  static constexpr float kMuffledBarsScale = 0.35f;
  static constexpr float kDeadBarsScale = 0.25f;

  engine::Ref<engine::AudioSource> audioSource;  // the sound manager's music source, taken at start
  engine::Ref<engine::AudioLowPassFilter> filter;
  engine::Ref<PlayerCharacter> player;
  bool isLowPass = false;  // in the muffled state
  engine::TweenHandle tween;  // the running cut-off tween
  float normalFrequency = 5000.0f;   // Hz, playing normally
  float mediumFrequency = 500.0f;    // Hz, at a breakpoint and at level start
  float lowFrequency = 500.0f;       // Hz, slowed or paused without a breakpoint
  float veryLowFrequency = 150.0f;   // Hz, after the player died
  bool dead = false;  // the player died and the timeline has not rewound yet
  engine::Ref<AudioBarVisualization> audioVisualization;  // the HUD's music bars, or none

  void onStart() override;
  void onUpdate() override;
  void onDeactivate() override;
  void onDestroy() override;

  void setLowPass(bool b);
  // The cut-off of the current state, reached over `duration` seconds.
  void refreshLowPass(float duration);
  // At once with duration 0; the previous cut-off tween is killed first.
  void setFrequency(float frequency, float duration);
  void handleDied();
  void handleRewindTime();

 private:
  bool breakpointHolds() const;
  void scaleBars(float scale);
  engine::Routine doWaitForAutoplay();
};

}  // namespace vandoly
