#pragma once
// An empty loader component that loading-screen templates carry; its start
// and StartGame do nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class Loader : public engine::Behaviour {
 public:
  void StartGame() {}
};

}  // namespace vandoly
