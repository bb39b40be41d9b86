#pragma once
// Sets the pitch of a named effect of the sound manager on activation and,
// with restoreOnDisable, puts back on deactivation the pitch it found at its
// last activation. An unknown name is remembered as pitch 1 and changes
// nothing.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class SetSoundPitch : public engine::Behaviour {
 public:
  std::string soundName;
  float pitch = 0.0f;
  bool restoreOnDisable = true;
  float originalPitch = 0.0f;  // found at the last activation

  void onActivate() override;
  void onDeactivate() override;

  void assignPitch();
  void setPitch(float p);
};

}  // namespace vandoly
