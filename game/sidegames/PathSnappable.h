#pragma once
// An authored prop that SnapToPathGenerator may drop onto its nearest path.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SnapToPathGenerator;
struct PathOrientation;

class PathSnappable : public engine::Behaviour {
 public:
  bool enableSnapping = true;

  // Onto the path point, shifted at random along the path's normal, and
  // turned to the path's heading with a random yaw, as the generator says.
  virtual void snapToPath(const SnapToPathGenerator& generator, const PathOrientation& orientation);
};

}  // namespace vandoly
