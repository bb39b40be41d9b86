/*
 * Keeps one audio source paused or running according to activation or finger movement. Every
 * trigger ends in setPlaying(), which acts only on a change of isPlaying but renews the movement
 * timestamp on each accepted request to play. In touch mode the listeners added in onStart()
 * request playing, while onUpdate() ends it once the timestamp is too old. The source comes from
 * onCreate() when `sound` is set, otherwise from startSource() at the first request.
 */
#include "game/feedback/PlaySoundWhileEnabled.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/Level.h"
#include "game/posing/InputManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlaySoundWhileEnabled, engine::Behaviour> registration(
    "PlaySoundWhileEnabled", [](auto& t) {
      t.field("sound", &PlaySoundWhileEnabled::sound)
          .field("onlyWhenTouchMoving", &PlaySoundWhileEnabled::onlyWhenTouchMoving)
          .field("additionalTimeWhenMoving", &PlaySoundWhileEnabled::additionalTimeWhenMoving)
          .field("pitch", &PlaySoundWhileEnabled::pitch)
          .field("volume", &PlaySoundWhileEnabled::volume)
          .field("soundName", &PlaySoundWhileEnabled::soundName)
          .operation("setPlaying", &PlaySoundWhileEnabled::setPlaying);
    });

// Zero and negative values, and positive ones too close to zero to matter, leave the asset's own
// setting in place.
bool overrides(float value) { return value > 0.0f && !engine::math::approximately(value, 0.0f); }

}  // namespace

void PlaySoundWhileEnabled::onCreate() {
  if (!sound) return;
  source = sound->createAudioSource(object());
  if (overrides(pitch)) source->setPitch(pitch);
  if (overrides(volume)) source->setVolume(volume);
  // Started and held, so the first stretch resumes from the beginning.
  source->play();
  source->pause();
}

void PlaySoundWhileEnabled::onStart() {
  // Without touch mode no listeners are needed, because activation alone drives the sound. In
  // touch mode without a level or its input manager, no movement ever reaches this component.
  if (!onlyWhenTouchMoving) return;
  const Level* level = TransformUtils::findParent<Level>(&transform(), true);
  inputManager = level ? level->inputManager.get() : nullptr;
  if (!inputManager) return;
  inputManager->touchMovementListeners.add(this, &PlaySoundWhileEnabled::handleTouchMoved);
  inputManager->touchToggleListeners.add(this, &PlaySoundWhileEnabled::handleTouchToggled);
}

void PlaySoundWhileEnabled::onActivate() {
  if (!onlyWhenTouchMoving) setPlaying(true);
}

void PlaySoundWhileEnabled::onDeactivate() { setPlaying(false); }

void PlaySoundWhileEnabled::onUpdate() {
  // With the default 0.25 s and a last move at 10.0, the sound goes on until the time passes
  // 10.25. Once it is paused, the repeated calls return early in setPlaying().
  if (onlyWhenTouchMoving && engine::Time::time() - lastTouchMovedTimestamp > additionalTimeWhenMoving)
    setPlaying(false);
}

void PlaySoundWhileEnabled::onDestroy() {
  if (inputManager) {
    inputManager->touchMovementListeners.remove(this, &PlaySoundWhileEnabled::handleTouchMoved);
    inputManager->touchToggleListeners.remove(this, &PlaySoundWhileEnabled::handleTouchToggled);
  }
  if (source) source->stop();
  source = nullptr;
}

void PlaySoundWhileEnabled::handleTouchMoved(engine::Vec2) { setPlaying(true); }

void PlaySoundWhileEnabled::handleTouchToggled(bool down) {
  // Lifting the finger pauses at once, without waiting for additionalTimeWhenMoving; touching down
  // starts nothing until the finger moves.
  if (!down) setPlaying(false);
}

void PlaySoundWhileEnabled::setPlaying(bool b) {
  if (b) {
    // Only requests to play are refused while inactive; a pause must still get through, since
    // onDeactivate() relies on it.
    if (!isActiveAndEnabled()) return;
    // This has to come before the unchanged-state return below, or continued movement would not
    // extend a sound that is already playing.
    lastTouchMovedTimestamp = engine::Time::time();
  }
  if (b == isPlaying) return;
  isPlaying = b;
  engine::Log::info(std::string("setPlaying ") + (b ? "True" : "False"));
  if (!b) {
    if (source) source->pause();
    return;
  }
  if (!source) {
    startSource();
    return;
  }
  // Activated with its object, the source (added after this component) may
  // not have come live yet.
  engine::SceneHost::refreshLiveness(*source);
  source->resume();
}

void PlaySoundWhileEnabled::startSource() {
  AudioManager* audio = AudioManager::Instance.get();
  SoundModel* played = audio ? audio->play(soundName) : nullptr;
  // If the manager gives nothing, source stays null and the next change to playing asks again.
  if (played) source = played->source;
}

}  // namespace vandoly
