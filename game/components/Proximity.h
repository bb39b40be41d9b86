#pragma once
// The distance test of the proximity components: the offset between two
// world positions with the ignored axes zeroed, strictly below `distance`
// (or, whenFar, strictly above it). Exactly at the distance neither holds.
#include "engine/core/Transform.h"
#include "game/common/FlagsVector3.h"

namespace vandoly::Proximity {

inline bool holds(const engine::Transform& a, const engine::Transform& b, float distance, bool ignoreX, bool ignoreY,
                  bool ignoreZ, bool whenFar) {
  const FlagsVector3 counted{!ignoreX, !ignoreY, !ignoreZ};
  const float m = glm::length(counted.strip(a.position() - b.position()));
  return whenFar ? m > distance : m < distance;
}

}  // namespace vandoly::Proximity
