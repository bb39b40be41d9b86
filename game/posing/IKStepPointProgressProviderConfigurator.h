#pragma once
// Makes the step's generated pose progress measure across a line through the
// target instead of by plain distance.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointProgressProviderConfigurator : public IKStepPointConfiguration {
 public:
  bool measureUsingCrossLine = false;

  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
