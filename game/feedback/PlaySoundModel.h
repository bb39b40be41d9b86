#pragma once
// A sound with a source of its own: played on activation (after `delay`), and
// faded or slid in pitch by setters and by code (the multiplier screens hold
// one as their clink). The source is made on the first play from one asset,
// drawn once from `soundModel` and `additionalSoundModels`; by default it sits
// on a new empty object under the enclosing level, so it outlives this
// object's deactivation and goes with the level.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class PlaySoundModel : public engine::Behaviour {
 public:
  static constexpr float kLongFadeSeconds = 3.0f;
  static constexpr float kFadeOutSeconds = 0.5f;

  engine::Ref<SoundModel> soundModel;
  // Alternatives to soundModel; with any, one of them or soundModel is drawn.
  std::vector<engine::Ref<SoundModel>> additionalSoundModels;
  float delay = 0.0f;  // seconds before playing
  bool createDedicatedSceneObjectUnderLevel = true;
  float playTimestamp = 0.0f;  // game time of the last play
  engine::Ref<engine::AudioSource> source;
  // Overrides of the asset's values; below 0 keeps the asset's.
  float volume = -1.0f;
  float pitch = -1.0f;

  void onActivate() override { playSound(); }

  // At once without a delay, else after it.
  virtual void playSound();
  // Starts the source from the beginning now, making it first if needed.
  void play();
  // playSound() only when more than `minimumInterval` seconds passed since the last play.
  void playSoundWithDelayBetweenPlays(float minimumInterval);
  // After `fadeDelay` seconds, the source's volume moves to `targetVolume`
  // over `duration`; earlier fades keep running.
  void fadeTo(float targetVolume, float duration, float fadeDelay);
  void fadeToWithLongDuration(float targetVolume) { fadeTo(targetVolume, kLongFadeSeconds, 0.0f); }
  // Always over half a second, whatever `duration` says.
  void fadeOut(float duration);
  // As fadeTo, for the pitch.
  void setPitch(float targetPitch, float duration, float slideDelay);
  // The asset to make the source from: soundModel, or a uniform draw from
  // the alternatives with soundModel among them.
  SoundModel* getRandomSoundModel();

 private:
  engine::Routine doPlayAfterDelay();
  engine::SceneObject& sourceHost();
  // Slides one source value (read by `get`, written by `set`) to `to`.
  void slide(float (engine::AudioSource::*get)() const, void (engine::AudioSource::*set)(float), float to,
             float duration, float afterDelay);
};

}  // namespace vandoly
