#pragma once
// A field of view kept with a level for its designer; the game reads none.
#include "engine/core/Behaviour.h"

namespace vandoly {

class CameraFovDefinition : public engine::Behaviour {
 public:
  float fieldOfView = 0.0f;  // degrees
};

}  // namespace vandoly
