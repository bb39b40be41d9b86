#pragma once
// A punch of the sound manager's three, with the guide-point impact pulse
// when `vibrate` is set.
#include "game/feedback/DelayedSound.h"

namespace vandoly {

class PlayPunchSound : public DelayedSound {
 public:
  bool vibrate = false;

 protected:
  void makeSound() override;
};

}  // namespace vandoly
