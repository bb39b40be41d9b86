#pragma once
// Shows, every frame, how far its object sits from its parent object (the
// length of its local position): a level designer's gauge of a limb's length.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace vandoly {

class RagdollBoneDistanceMeasurement : public engine::Behaviour {
 public:
  float distance = 0.0f;                  // run-time
  engine::Ref<engine::Transform> parent;  // not read

  void onUpdate() override;
};

}  // namespace vandoly
