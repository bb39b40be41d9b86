#pragma once
// On each activation switches on every collider of its list.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace vandoly {

class EnableCollider : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Collider>> colliders;

  void onActivate() override;
};

}  // namespace vandoly
