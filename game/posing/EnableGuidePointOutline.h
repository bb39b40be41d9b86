#pragma once
// Makes the circle of the guide point on its own object draw its outline,
// from the moment it is created.
#include "engine/core/Behaviour.h"

namespace vandoly {

class EnableGuidePointOutline : public engine::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace vandoly
