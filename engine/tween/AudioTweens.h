#pragma once
// Tween shortcuts for sound. Each returns the new tween; a source's tweens
// target the source (so they die with it). Durations in seconds.
//
//   volume (AudioSource)   0..1, clamped by the source
//   pitch (AudioSource)    -3..3, clamped by the source
//   time (AudioSource)     the playback position in seconds
//   listenerVolume         the global listener volume 0..1 (no target)
#include "engine/tween/Tweener.h"

namespace engine {

class AudioSource;

class AudioTweens {
 public:
  static Tweener<float>& volume(AudioSource& source, float to, float duration);
  static Tweener<float>& pitch(AudioSource& source, float to, float duration);
  static Tweener<float>& time(AudioSource& source, float to, float duration);
  static Tweener<float>& listenerVolume(float to, float duration);
};

}  // namespace engine
