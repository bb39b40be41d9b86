#pragma once
// On activation writes its value into inputEnabled of the enclosing level's
// touch source; outside a level it does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetInputEnabled : public engine::Behaviour {
 public:
  bool inputEnabled = false;

  void onActivate() override;
};

}  // namespace vandoly
