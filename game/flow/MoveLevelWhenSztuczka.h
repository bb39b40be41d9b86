#pragma once
// Marker for the other build variant's level order; read by nothing here.
#include "engine/core/Behaviour.h"

namespace vandoly {

class MoveLevelWhenSztuczka : public engine::Behaviour {
 public:
  int moveLevelCount = 0;
};

}  // namespace vandoly
