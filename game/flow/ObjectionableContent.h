#pragma once
// Marker: content a filter could hide. The level lists' filter is off in
// this game, so nothing reads it.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ObjectionableContent : public engine::Behaviour {
 public:
  bool mild = false;
  bool wip = false;
};

}  // namespace vandoly
