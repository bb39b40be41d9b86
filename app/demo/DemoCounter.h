#pragma once
// Sample content: a listener target that counts and logs what it is told,
// showing listener lists set in content calling operations by name.
#include "engine/core/SceneObject.h"

namespace vandoly::demo {

class DemoCounter : public engine::Behaviour {
 public:
  int total = 0;

  void add(int amount);
};

}  // namespace vandoly::demo
