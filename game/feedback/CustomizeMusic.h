#pragma once
// A level's say over the background music. With stopMusic the music fades
// out a few frames after activation, once whatever else starts with the
// level has asked for its track. The other switches are kept for the
// level files that set them and change nothing.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class CustomizeMusic : public engine::Behaviour {
 public:
  static constexpr int kFrameEndsBeforeStop = 3;

  bool stopMusic = false;
  bool disableSneakyMusic = false;
  bool overrideSneakyMusicDelay = false;
  bool forceStory = false;

  void onActivate() override;

 private:
  engine::Routine doStopMusic();
};

}  // namespace vandoly
