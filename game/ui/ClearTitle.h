#pragma once
// A level component that empties the HUD's title when it starts.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ClearTitle : public engine::Behaviour {
 public:
  void onStart() override;
};

}  // namespace vandoly
