#pragma once
// The authored limits of a limb chain's stretching. Nothing reads them yet:
// the ratio is always 1 (unstretched).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace vandoly {

class LimitLimbStretching : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> chain;
  float distanceToleranceRatio = 1.5f;
  float maxDistanceRatio = 2.5f;

  float getRatio() const { return 1.0f; }
};

}  // namespace vandoly
