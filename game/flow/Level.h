#pragma once
// A loaded level: the root component of every level template. The level loop
// builds on it; for now it is the type that components find as their
// enclosing level.
#include "engine/core/Behaviour.h"

namespace vandoly {

class Level : public engine::Behaviour {
 public:
  // 1-based position within its level list, set by its definition.
  int levelIndex = 0;
  // A level of a special level pack.
  bool isSpecialLevel = false;
};

}  // namespace vandoly
