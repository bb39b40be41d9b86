#pragma once
// Lets every guide point of the step autocomplete while the finger still
// holds it.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointAllowAutocompleteWhenTouchDownConfiguration : public IKStepPointConfiguration {
 public:
  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
