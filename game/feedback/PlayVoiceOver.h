#pragma once
// The voice-over line of `key` on activation, after `delay` seconds; the
// sound manager decides whether it may play. With
// createDedicatedSceneObjectUnderLevel the line is voiced from a new object
// under the enclosing level, so it does not stop with this object.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class PlayVoiceOver : public engine::Behaviour {
 public:
  std::string key;
  float delay = 0.0f;
  bool createDedicatedSceneObjectUnderLevel = false;

  void onActivate() override;

 private:
  engine::Routine doPlayAfterDelay();
};

}  // namespace vandoly
