#pragma once
// Names a solver, its left-hand bone and a hint, for the level editor; no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class IKPoser : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::Ref<engine::Transform> leftHandBone;
  engine::Ref<engine::Transform> hint;
};

}  // namespace vandoly
