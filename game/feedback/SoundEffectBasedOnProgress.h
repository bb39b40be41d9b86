#pragma once
// A clip that plays only as far as a task has got: it runs while the task's
// completion is ahead of the clip's position (as a share of the clip,
// stretched by `scale`) and waits where it is when the player stops, so a
// pouring or sawing sound follows the work.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class ProgressListener;
class ProgressProvider;

class SoundEffectBasedOnProgress : public engine::Behaviour {
 public:
  engine::Ref<SoundModel> soundModel;
  engine::Ref<ProgressProvider> progressProvider;  // without one nothing happens
  float scale = 1.0f;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<ProgressListener> progressListener;
  bool audioPlaying = false;
  float normalizedTimeScale = 1.0f;  // completion per second of clip
  float lastProgress = 0.0f;         // the last completion heard

  void onStart() override;
  void onUpdate() override;

  void onProgressChange(float progress) { lastProgress = progress; }
  // Resumes or pauses the source when the state changes.
  void setAudioPlaying(bool b);
};

}  // namespace vandoly
