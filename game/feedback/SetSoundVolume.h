#pragma once
// Sets the volume of a named effect of the sound manager on activation and,
// with restoreOnDisable, puts back on deactivation the volume it found at
// its last activation. An unknown name is remembered as volume 1 and
// changes nothing.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class SetSoundVolume : public engine::Behaviour {
 public:
  std::string soundName;
  float volume = 0.0f;
  bool restoreOnDisable = true;
  float originalVolume = 0.0f;  // found at the last activation

  void onActivate() override;
  void onDeactivate() override;

  // Writes `volume` to the sound (the name is content's).
  void ssignVolume();
  void setVolume(float p);
};

}  // namespace vandoly
