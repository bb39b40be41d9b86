/*
 * Plays effects, music and voice-over along three separate paths. Effects go from a name through
 * getSound() to doPlay(), which makes the sound's source on demand. Music runs on one source:
 * playMusic() records the type, fades out, swaps the clip through setMusicAudioSource() in the
 * middle of the fade and fades back in, while musicTransitionTween holds the running fade.
 * Voice-over waits a frame, passes canPlayVoiceOver() and plays on a source kept per host. The
 * allMuted flag is read only for effects, whereas setMuted() and toggleMuted() act on the global
 * listener.
 */
#include "game/feedback/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/services/Localization.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/common/RandomUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AudioManager, engine::Behaviour> registration("AudioManager", [](auto& t) {
  t.field("sounds", &AudioManager::sounds)
      .field("allMuted", &AudioManager::allMuted)
      .operation("playLevelComplete", &AudioManager::playLevelComplete)
      .operation("playPlacement", &AudioManager::playPlacement)
      .operation("playMusicalNote", &AudioManager::playMusicalNote)
      .operation("playSwoosh", &AudioManager::playSwoosh)
      .operation("playPunch", &AudioManager::playPunch)
      .operation("playTalkingSound", &AudioManager::playTalkingSound)
      .operation("playHappyVoice", &AudioManager::playHappyVoice)
      .operation("toggleMuted", &AudioManager::toggleMuted)
      .operation("setMuted", &AudioManager::setMuted)
      .operation("setVoicedMuted", &AudioManager::setVoicedMuted);
});

// A burst of placements closer than this is spread out...
constexpr float kPlacementBurstWindow = 0.25f;
// ...this far apart.
constexpr float kPlacementSpacing = 0.05f;
constexpr int kPlacementVariants = 14;
constexpr float kHappyVoiceInterval = 15.0f;
constexpr float kVoiceOverRepeatInterval = 3.0f;
constexpr float kVoiceOverVolume = 0.75f;
constexpr float kToggledUnmuteVolume = 0.75f;
// Music at volume scale 1 sounds at this source volume.
constexpr float kFullMusicVolume = 0.3f;
// playMusic() keeps a track that has played less than this.
constexpr float kMinimumTrackSeconds = 20.0f;
constexpr float kStopFadeSeconds = 0.5f;
// The next track is asked for this long before the delay given.
constexpr float kNextMusicLead = 1.5f;

std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

void AudioManager::onCreate() { Instance = this; }

// ---- effects ----

SoundModel* AudioManager::play(const std::string& soundName, float delay) {
  SoundModel* sound = getSound(soundName);
  startRoutine(doPlay(sound, delay));
  return sound;
}

engine::Routine AudioManager::doPlay(engine::Ref<SoundModel> sound, float delay) {
  if (delay > 0.0f) co_await engine::waitSeconds(delay);
  // Both are checked after the wait, so a mute set during the delay still counts.
  if (allMuted || !sound) co_return;
  sound->lazyInitializeSource(object())->play();
}

SoundModel* AudioManager::getSound(const std::string& soundName) const {
  auto found = std::find_if(sounds.begin(), sounds.end(),
                            [&](const engine::Ref<SoundModel>& s) { return s && s->name == soundName; });
  if (found != sounds.end()) return found->get();
  engine::Log::warning("Sound " + soundName + " does not exist!");
  return nullptr;
}

int AudioManager::loadedLevelIndex() {
  GameManager* manager = GameManager::Instance.get();
  Level* level = manager ? manager->level.get() : nullptr;
  return level ? level->levelIndex : 0;
}

void AudioManager::playLevelComplete() {
  // The remainder is 0 to 2 and the names start at 1: level index 5 plays LevelComplete3, and no
  // loaded level counts as index 0.
  play(numbered("LevelComplete", engine::math::positiveModulo(loadedLevelIndex(), 3) + 1));
}

void AudioManager::playPlacement() {
  placementCounter += 1;
  const float now = engine::Time::time();
  const float last = lastPlacementTimestamp;
  float delay = 0.0f;
  // A timestamp in the future (a burst still being spread) counts as close too.
  if (now - last < kPlacementBurstWindow) {
    // Three calls at time 10.0, after a long pause, leave the timestamp at 10.0, 10.05 and 10.1
    // and give delays of 0, 0.05 and 0.1. A delay below zero, as for a call at 10.2 when the last
    // was due at 10.0, plays at once.
    lastPlacementTimestamp = last + kPlacementSpacing;
    delay = lastPlacementTimestamp - now;
  } else {
    lastPlacementTimestamp = now;
  }
  // The counter was raised before this, so from 0 the names run Place1 to Place13 and then Place0.
  play(numbered("Place", engine::math::positiveModulo(placementCounter, kPlacementVariants)), delay);
}

void AudioManager::playMusicalNote() { play(numbered("MusicNote", RandomUtils::getRange(1, 5))); }
void AudioManager::playSwoosh() { play(numbered("Swoosh", RandomUtils::getRange(1, 5))); }
void AudioManager::playPunch() { play(numbered("Punch", RandomUtils::getRange(1, 4))); }

void AudioManager::playTalkingSound() {
  play(numbered("Talk", engine::math::positiveModulo(miscCounter, 3) + 1));
  miscCounter += 1;
}

void AudioManager::playHappyVoice() {
  const float now = engine::Time::time();
  if (voicesMuted || now - lastTimeVoiceSoundPlayed < kHappyVoiceInterval) return;
  // The interval is used up from here even if the sound is missing or allMuted is set. The
  // starting value of -15 lets a call at time 0 pass.
  lastTimeVoiceSoundPlayed = now;
  play(numbered("Happy", engine::math::positiveModulo(loadedLevelIndex(), 4) + 1));
}

float AudioManager::getPitch(const std::string& soundName) {
  SoundModel* sound = getSound(soundName);
  return sound ? sound->lazyInitializeSource(object())->pitch() : 1.0f;
}

float AudioManager::getVolume(const std::string& soundName) {
  SoundModel* sound = getSound(soundName);
  return sound ? sound->lazyInitializeSource(object())->volume() : 1.0f;
}

SoundModel* AudioManager::setPitch(const std::string& soundName, float pitch) {
  SoundModel* sound = getSound(soundName);
  if (sound) sound->lazyInitializeSource(object())->setPitch(pitch);
  return sound;
}

SoundModel* AudioManager::setVolume(const std::string& soundName, float volume) {
  SoundModel* sound = getSound(soundName);
  if (sound) sound->lazyInitializeSource(object())->setVolume(volume);
  return sound;
}

// ---- mute ----

bool AudioManager::isMuted() const { return engine::math::approximately(engine::AudioListener::volume(), 0.0f); }

void AudioManager::toggleMuted() {
  engine::AudioListener::setVolume(engine::AudioListener::volume() == 0.0f ? kToggledUnmuteVolume : 0.0f);
}

void AudioManager::setMuted(bool muted) { engine::AudioListener::setVolume(muted ? 0.0f : 1.0f); }

// ---- music ----

bool AudioManager::isMusicAllowed() {
  FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags && flags->music;
}

std::string AudioManager::musicPath(MusicType type) {
  switch (type) {
    case MusicType::UpliftingDance: return "Music/UpliftingDanceElectro";
    case MusicType::ElectroEnergy: return "Music/ElectroEnergyDance128";
    case MusicType::IntelligentDrumAndBass: return "Music/IntelligentDrumAndBass";
    case MusicType::None: break;
  }
  return {};
}

void AudioManager::playMusic() {
  if (musicAudioSource && musicAudioSource->time() < kMinimumTrackSeconds && currentMusicType != MusicType::None)
    return;
  playMusic(getNextMusicTrack(), 1.0f, 1.0f);
}

void AudioManager::playMusic(MusicType type, float transitionOutDuration, float volumeScale) {
  if (!isMusicAllowed()) return;
  if (!musicAudioSource) musicAudioSource = object().addComponent<engine::AudioSource>();
  // Asking for the present track returns here, so neither its volume nor a running fade is
  // touched, whatever volumeScale says.
  if (type == currentMusicType) return;
  previousMusicType = currentMusicType;
  currentMusicType = type;
  if (type == MusicType::None) {
    // The types were already updated above, so stopMusic() finds None and leaves previousMusicType
    // as the track that was playing.
    stopMusic(true, true);
    return;
  }
  musicChangeCounter += 1;
  musicTransitionTween.kill();
  engine::AudioSource& source = *musicAudioSource;
  engine::Sequence& fade = engine::Tweens::sequence();
  // The duration counts twice: with 1 s and scale 1 the old track is silent after 1 s, the clip is
  // swapped, and the new one reaches 0.3 after 2 s.
  fade.append(engine::AudioTweens::volume(source, 0.0f, transitionOutDuration))
      .appendCallback([self = engine::Ref<AudioManager>(this), type] {
        // The reference is tested because the manager may be gone by the time the fade reaches
        // this step.
        if (self) self->setMusicAudioSource(type);
      })
      .append(engine::AudioTweens::volume(source, volumeScale * kFullMusicVolume, transitionOutDuration));
  fade.setTarget(&source);
  musicTransitionTween = fade;
}

void AudioManager::setMusicAudioSource(MusicType type) {
  if (!musicAudioSource) return;
  engine::AudioSource& source = *musicAudioSource;
  if (type == MusicType::None) {
    source.clip = {};
    return;
  }
  engine::AudioClip* clip = engine::AudioClip::load(musicPath(type));
  // Leaving before anything is touched keeps the old clip and also the pending next-track routine.
  if (!clip) return;
  source.clip = clip;
  source.playOnActivation = false;
  source.loop = true;
  source.play();
  // A track has just begun, so a routine still waiting to bring the next one is stopped and its
  // handle cleared.
  if (playNextMusicRoutine) {
    stopRoutine(playNextMusicRoutine);
    playNextMusicRoutine = {};
  }
}

void AudioManager::stopMusic(bool fade, bool resetTypeToNone) {
  if (!isMusicAllowed() || !musicAudioSource) return;
  if (resetTypeToNone) {
    // Only a real track is remembered, so a second stop does not overwrite it with None and
    // getNextMusicTrack() can carry on from it.
    if (currentMusicType != MusicType::None) previousMusicType = currentMusicType;
    currentMusicType = MusicType::None;
  }
  musicTransitionTween.kill();
  if (fade) {
    musicTransitionTween = engine::AudioTweens::volume(*musicAudioSource, 0.0f, kStopFadeSeconds);
  } else {
    musicAudioSource->setVolume(0.0f);
  }
}

AudioManager::MusicType AudioManager::getNextMusicTrack() const {
  // After a reset the rotation continues from the previous track: stopping ElectroEnergy leads to
  // UpliftingDance next. With both None it starts at ElectroEnergy.
  switch (currentMusicType == MusicType::None ? previousMusicType : currentMusicType) {
    case MusicType::UpliftingDance: return MusicType::IntelligentDrumAndBass;
    case MusicType::ElectroEnergy: return MusicType::UpliftingDance;
    case MusicType::IntelligentDrumAndBass: return MusicType::ElectroEnergy;
    case MusicType::None: break;
  }
  return MusicType::ElectroEnergy;
}

void AudioManager::setMusicVolume(float volume, float duration) {
  if (musicAudioSource) engine::AudioTweens::volume(*musicAudioSource, volume, duration);
}

float AudioManager::getSecondsSinceFunMusicPlayed() const { return engine::Time::time() - lastTimeAnyFunMusicPlayed; }

engine::Routine AudioManager::doPlayNextMusic(float delay) {
  // A delay of 30 asks for the track at 28.5 s; with the 1 s fade out, its clip starts at 29.5 s.
  co_await engine::waitSeconds(delay - kNextMusicLead);
  GameManager* manager = GameManager::Instance.get();
  Level* level = manager ? manager->level.get() : nullptr;
  if (level && !level->isSpecialLevel) playMusic(getNextMusicTrack(), 1.0f, 1.0f);
}

// ---- voice-over ----

bool AudioManager::canPlayVoiceOver(const std::string& key) const {
  FeatureFlags* flags = FeatureFlags::Instance.get();
  if (!flags || !flags->voiceOver) return false;
  std::string culture = engine::Localization::current().selectedCultureName();
  std::transform(culture.begin(), culture.end(), culture.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (culture != "en" && !flags->voiceOverForNonEnglish) return false;
  // Within 3 s of the last line only a different key passes: after a key at 10.0, the same key is
  // refused at 13.0 and accepted from just past it.
  if (engine::Time::time() - lastTimeVoiceOverPlayed > kVoiceOverRepeatInterval) return true;
  return key != lastPlayedVoiceOver;
}

void AudioManager::playVoiceOver(const std::string& key, engine::SceneObject* obj) {
  startRoutine(doPlayVoiceOver(key, obj));
}

engine::Routine AudioManager::doPlayVoiceOver(std::string key, engine::Ref<engine::SceneObject> host) {
  co_await engine::nextFrame();
  // The gate is tested after the frame wait, so of two requests for one key in the same frame the
  // second is dropped if the first found its clip and was recorded.
  if (key.empty() || !host || !canPlayVoiceOver(key)) co_return;
  engine::AudioClip* clip = engine::AudioClip::load("VoiceOver/" + key);
  if (!clip) clip = engine::AudioClip::load("VoiceOver/Girl/" + key);
  if (!clip) co_return;
  // Recorded only once a clip is found, so a key with no clip leaves the repeat check as it was.
  lastPlayedVoiceOver = key;
  lastTimeVoiceOverPlayed = engine::Time::time();
  engine::AudioSource& source = voiceOverSourceOn(*host);
  source.setVolume(kVoiceOverVolume);
  source.playOnActivation = false;
  source.loop = false;
  source.playOneShot(clip);
}

// Each host keeps one voice-over source, so a chatty object does not gather
// a new source with every line.
engine::AudioSource& AudioManager::voiceOverSourceOn(engine::SceneObject& host) {
  // Dropping pairs whose host or source is gone makes the dereference in the loop valid and lets a
  // host that lost its source get a new one.
  std::erase_if(voiceOverSources_, [](const auto& entry) { return !entry.first || !entry.second; });
  for (auto& [object, source] : voiceOverSources_)
    if (object.get() == &host) return *source;
  auto* created = host.addComponent<engine::AudioSource>();
  voiceOverSources_.emplace_back(&host, created);
  return *created;
}

}  // namespace vandoly
