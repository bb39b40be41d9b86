#pragma once
// The one sound manager of the game scene, reached as Instance (set on
// creation, never cleared). It plays effects by name from `sounds`, runs the
// single music source with its rotation of three tracks and their cross-fades,
// plays voice-over clips by key, and mutes everything through the global
// listener volume. Nothing of it is stored.
//
// Effects: each SoundModel has one cached source, so playing a sound again
// while it sounds restarts it. A name that is not in `sounds` logs
// "Sound <name> does not exist!" and plays nothing.
// Music (only while FeatureFlags.music is on): full volume is 0.3 x the
// caller's scale; a stop fades to silence and leaves the clip running, so a
// later track change fades back in. Fades run in game time (they stand still
// at time scale 0).
// Voice-over (only while FeatureFlags.voiceOver is on): "VoiceOver/" + key,
// else "VoiceOver/Girl/" + key, on one source per host object.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class AudioManager : public engine::Behaviour {
 public:
  enum class MusicType { UpliftingDance = 0, ElectroEnergy = 1, IntelligentDrumAndBass = 2, None = 3 };

  // ---- editor-set ----
  std::vector<engine::Ref<SoundModel>> sounds;
  // When set no effect plays; nothing in the game changes it.
  bool allMuted = false;

  inline static engine::Ref<AudioManager> Instance;

  // ---- run-time state ----
  // Placement sounds since the level started (the level resets it).
  int placementCounter = 0;
  // Game time at which the last placement sound is due.
  float lastPlacementTimestamp = 0.0f;
  int miscCounter = 0;
  bool voicesMuted = false;
  float lastTimeVoiceSoundPlayed = -15.0f;
  std::string lastPlayedVoiceOver;
  float lastTimeVoiceOverPlayed = -15.0f;
  float lastTimeMainFunMusicPlayed = -100.0f;
  float lastTimeAnyFunMusicPlayed = -100.0f;
  MusicType previousMusicType = MusicType::None;
  MusicType currentMusicType = MusicType::None;
  engine::TweenHandle musicTransitionTween;
  int musicChangeCounter = 0;
  engine::Ref<engine::AudioSource> musicAudioSource;
  engine::RoutineHandle playNextMusicRoutine;

  void onCreate() override;

  // ---- effects ----
  // Plays the named sound after `delay` seconds of game time (at once when 0
  // or less: its source exists when this returns); the sound, or null.
  SoundModel* play(const std::string& soundName, float delay = 0.0f);
  SoundModel* getSound(const std::string& soundName) const;
  void playLevelComplete();
  // "Place" + (counter mod 14); a burst within 0.25 s is spread 0.05 s apart.
  void playPlacement();
  void playMusicalNote();
  void playSwoosh();
  void playPunch();
  void playTalkingSound();
  // At most once every 15 s of game time, and not while voices are muted.
  void playHappyVoice();
  // Of the sound's cached source (made on this object when needed); 1 when missing.
  float getPitch(const std::string& soundName);
  float getVolume(const std::string& soundName);
  SoundModel* setPitch(const std::string& soundName, float pitch);
  SoundModel* setVolume(const std::string& soundName, float volume);

  // ---- mute ----
  bool isMuted() const;
  // Silent becomes 0.75, anything else silent.
  void toggleMuted();
  // Silent, or full volume 1.
  void setMuted(bool muted);
  void setVoicedMuted(bool muted) { voicesMuted = muted; }

  // ---- music ----
  // The next track of the rotation over 1 s, unless the current one has
  // played less than 20 s.
  void playMusic();
  // Fades the present track out over `transitionOutDuration`, then the new one
  // in to volumeScale x 0.3 over the same time.
  void playMusic(MusicType type, float transitionOutDuration, float volumeScale);
  void stopMusic(bool fade, bool resetTypeToNone);
  MusicType getNextMusicTrack() const;
  MusicType getCurrentMusicType() const { return currentMusicType; }
  void setMusicVolume(float volume, float duration);
  float getSecondsSinceFunMusicPlayed() const;
  // Loads and starts the track on the music source; a track that cannot be
  // loaded leaves the old clip.
  void setMusicAudioSource(MusicType type);
  // Waits delay - 1.5 s, then the next track when a regular level is loaded.
  engine::Routine doPlayNextMusic(float delay);
  // The resource path of a track; empty for None.
  static std::string musicPath(MusicType type);

  // ---- voice-over ----
  // After one frame, plays the clip of `key` on `obj` when the gate is open.
  void playVoiceOver(const std::string& key, engine::SceneObject* obj);
  bool canPlayVoiceOver(const std::string& key) const;

 private:
  engine::Routine doPlay(engine::Ref<SoundModel> sound, float delay);
  engine::Routine doPlayVoiceOver(std::string key, engine::Ref<engine::SceneObject> host);
  // The loaded level's list position, 0 without one.
  static int loadedLevelIndex();
  static bool isMusicAllowed();
  engine::AudioSource& voiceOverSourceOn(engine::SceneObject& host);

  std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<engine::AudioSource>>> voiceOverSources_;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::AudioManager::MusicType> {
  using E = vandoly::AudioManager::MusicType;
  static constexpr std::array<std::pair<const char*, E>, 4> names{{
      {"UpliftingDance", E::UpliftingDance},
      {"ElectroEnergy", E::ElectroEnergy},
      {"IntelligentDrumAndBass", E::IntelligentDrumAndBass},
      {"None", E::None},
  }};
};
}  // namespace engine
