#pragma once
// Done as soon as one member is nearly done: min(1, the smallest member
// value) − leniency; 0.9 without members. Can go below 0.
#include "game/timeline/CompositeProgressProvider.h"

namespace vandoly {

class OrProgressProvider : public CompositeProgressProvider {
 public:
  float leniency = 0.1f;

  float getProgress() override;
};

}  // namespace vandoly
