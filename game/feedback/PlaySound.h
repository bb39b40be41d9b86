#pragma once
// Plays one named effect of the sound manager.
#include <string>

#include "game/feedback/DelayedSound.h"

namespace vandoly {

class PlaySound : public DelayedSound {
 public:
  std::string soundName;

 protected:
  void makeSound() override;
};

}  // namespace vandoly
