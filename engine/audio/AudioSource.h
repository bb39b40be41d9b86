#pragma once
// A sound player on an object. Nothing is heard: the state is the model.
//
//   playing   play() starts the clip from 0; pause() holds the playhead,
//             resume() goes on from it; stop() ends playback and puts the
//             playhead back to 0.
//   playhead  `time()` in seconds, 0..clip length; it moves by the frame's
//             scaled time x pitch, so it stands still at time scale 0 and
//             runs backwards at a negative pitch. At the end a looping
//             source wraps round; any other source stops.
//   setTime   clamped to 0..clip length; allowed in any state.
//
// A source that is switched off (its object deactivated, or `setEnabled
// (false)`) stops; a paused one stays paused. Playing needs a clip and a
// live, enabled source (otherwise a warning is logged and nothing happens).
// With `playOnActivation` the clip starts each time the source goes live.
//
// The spectrum: `getSpectrumData` fills bins of the clip's sound at the
// playhead, a deterministic function of the clip's name and the playhead,
// scaled by volume (0 when muted or not playing) and shaped by a low-pass
// filter on the same object.
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Component {
 public:
  // ---- editor-set fields ----
  Ref<AudioClip> clip;
  bool loop = false;
  bool playOnActivation = true;
  bool mute = false;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to -3..3
  // 0 plain stereo .. 1 fully positioned in the world.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);  // clamped to 0..1

  void play();
  void pause();
  void resume();
  void stop();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }

  float time() const { return time_; }
  void setTime(float seconds);

  // Plays `clip` once beside the main clip, at volume x `volumeScale`;
  // stop() ends it too.
  void playOneShot(Ref<AudioClip> shot, float volumeScale = 1.0f);
  // One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Magnitudes of `bins.size()` equal frequency bands from 0 to half the
  // clip's sample rate.
  void getSpectrumData(std::span<float> bins) const;

  void onActivate() override;
  void onDeactivate() override;

  // One frame of `dt` seconds of scaled time, from the audio system.
  void advance(float dt);

 private:
  enum class State { Stopped, Playing, Paused };
  struct OneShot {
    Ref<AudioClip> clip;
    float remaining;
  };

  bool canPlay(const char* what) const;
  // Ends playback (a paused source stays paused) and the one-shots.
  void switchOff();
  float clipLength() const;
  // Live and playing, or with one-shots left.
  bool sounding() const;
  // On the audio system's list exactly while sounding.
  void refreshSounding();

  bool enabled_ = true;
  bool live_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
