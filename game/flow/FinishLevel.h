#pragma once
// Finishes the enclosing level when its object becomes active: with
// failure, or with success and, with `advanceLevel`, straight on to the next
// level. Outside any level it does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class FinishLevel : public engine::Behaviour {
 public:
  bool finishWithSuccess = false;
  bool advanceLevel = false;

  void onActivate() override;
};

}  // namespace vandoly
