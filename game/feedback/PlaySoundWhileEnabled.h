#pragma once
// A sound that sounds while the component is on, or, with
// onlyWhenTouchMoving, while the level's finger moves and for
// additionalTimeWhenMoving seconds after its last move: a scrubbing or
// rubbing sound. It pauses and resumes, so each stretch goes on where the
// last one stopped. Its source is its own (made from `sound` when created,
// paused) or, without a sound, the sound manager's source of `soundName`.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class InputManager;

class PlaySoundWhileEnabled : public engine::Behaviour {
 public:
  engine::Ref<SoundModel> sound;
  bool onlyWhenTouchMoving = false;
  float additionalTimeWhenMoving = 0.25f;  // seconds the sound outlasts the last move
  engine::Ref<InputManager> inputManager;  // the level's touch source, found at start
  float lastTouchMovedTimestamp = 0.0f;
  bool isPlaying = false;
  engine::Ref<engine::AudioSource> source;
  float pitch = 0.0f;   // used when above 0
  float volume = 0.0f;  // used when above 0
  std::string soundName;  // asked of the sound manager when no sound is set

  void onCreate() override;
  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;
  void onUpdate() override;
  void onDestroy() override;

  void setPlaying(bool b);

 private:
  void handleTouchMoved(engine::Vec2 delta);
  void handleTouchToggled(bool down);
  void startSource();
};

}  // namespace vandoly
