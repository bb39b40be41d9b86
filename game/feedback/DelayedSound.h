#pragma once
// The shared shape of the sound components that ask the sound manager for
// an effect: on activation they make their sound, after `delay` seconds of
// game time when it is not 0, and a listener list may ask again with a
// minimum spacing between plays.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class DelayedSound : public engine::Behaviour {
 public:
  float delay = 0.0f;
  float playTimestamp = 0.0f;  // game time of the last sound made

  void onActivate() override { playSound(); }

  virtual void playSound();
  // playSound() only when more than `minimumInterval` seconds passed since the last sound.
  void playSoundWithDelayBetweenPlays(float minimumInterval);

 protected:
  // The sound itself, asked of the sound manager.
  virtual void makeSound() = 0;

 private:
  engine::Routine doSoundAfterDelay();
  void soundNow();
};

}  // namespace vandoly
