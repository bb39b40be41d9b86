#pragma once
// On activation moves a transform (optionalTransform, else its own) up the
// hierarchy: its new parent is the ancestor grandCount + 1 levels above it
// (its grandparent by default), keeping its world placement. A chain of
// parents too short for that changes nothing, and so does grandCount 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class SetGrandparentAsParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> optionalTransform;
  int grandCount = 1;

  void onActivate() override;
};

}  // namespace vandoly
