#pragma once
// Moves `child` (its own transform when empty) directly under the root of
// the level it sits in, on activation or from a listener list, keeping its
// world placement. Outside a level nothing happens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class SetLevelParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> child;

  void onActivate() override { setLevelParent(); }
  void setLevelParent();
};

}  // namespace vandoly
