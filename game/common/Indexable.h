#pragma once
// A key-and-index marker that side-game conditions look objects up by.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class Indexable : public engine::Behaviour {
 public:
  std::string key;
  int index = 0;
};

}  // namespace vandoly
