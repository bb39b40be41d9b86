#pragma once
// The ear of the scene (a component, usually on the main camera) and the
// global output volume every sound passes through. The volume belongs to the
// current World (a fresh world starts at 1); outside any World one
// process-wide value is used.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // 0 (silent) .. 1; set values are clamped.
  static float volume();
  static void setVolume(float volume);
};

}  // namespace engine
