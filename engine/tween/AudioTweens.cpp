/*
 * Wraps a getter and a setter of a sound property into a tween for each shortcut.
 */
#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tweener<float>& AudioTweens::volume(AudioSource& source, float to, float duration) {
  // Both lambdas keep this raw pointer after the call returns, so they are valid only while the
  // source lives; passing the source to makeOn as target ties the tween to it.
  AudioSource* s = &source;
  return Tweens::makeOn<float>(
      source, [s] { return s->volume(); }, [s](const float& v) { s->setVolume(v); }, to, duration);
}

Tweener<float>& AudioTweens::pitch(AudioSource& source, float to, float duration) {
  AudioSource* s = &source;
  return Tweens::makeOn<float>(
      source, [s] { return s->pitch(); }, [s](const float& v) { s->setPitch(v); }, to, duration);
}

Tweener<float>& AudioTweens::time(AudioSource& source, float to, float duration) {
  AudioSource* s = &source;
  return Tweens::makeOn<float>(
      source, [s] { return s->time(); }, [s](const float& v) { s->setTime(v); }, to, duration);
}

Tweener<float>& AudioTweens::listenerVolume(float to, float duration) {
  // The listener volume is global, so nothing is captured and no object's end stops this tween.
  return Tweens::make<float>([] { return AudioListener::volume(); },
                             [](const float& v) { AudioListener::setVolume(v); }, to, duration);
}

}  // namespace engine
