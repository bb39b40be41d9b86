#pragma once
// How the step-point configurations pick guide points by effector.
#include <algorithm>
#include <vector>

#include "engine/ik/BipedEffector.h"

namespace vandoly {

inline bool containsEffector(const std::vector<engine::BipedEffector>& effectors, engine::BipedEffector effector) {
  return std::find(effectors.begin(), effectors.end(), effector) != effectors.end();
}

// An empty list selects every effector.
inline bool selectsEffector(const std::vector<engine::BipedEffector>& effectors, engine::BipedEffector effector) {
  return effectors.empty() || containsEffector(effectors, effector);
}

}  // namespace vandoly
