#pragma once
// A named list of points for other components to read.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace vandoly {

class Vector3List : public engine::Behaviour {
 public:
  std::vector<engine::Vec3> vectors;
};

}  // namespace vandoly
