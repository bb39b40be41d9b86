#pragma once
// A yes/no test over progress.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ProgressCondition : public engine::Behaviour {
 public:
  virtual bool checkProgressCondition() = 0;
};

}  // namespace vandoly
