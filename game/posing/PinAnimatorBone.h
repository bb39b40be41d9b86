#pragma once
// Holds one animated bone to this object after the animation has posed it
// (late update): its local position is copied outright, its scale and
// rotation are pulled toward this object's by `weight`; the rotation can keep
// the bone's own animated angle on chosen Euler axes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/FlagsVector3.h"

namespace vandoly {

class PinAnimatorBone : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> bone;
  bool position = false;
  bool rotation = false;
  bool scale = false;
  float weight = 1.0f;       // 0 leaves the bone to the animation
  FlagsVector3 ignoredAxis;  // Euler axes on which the bone keeps its own angle

  void onLateUpdate() override;
  void setWeight(float w) { weight = w; }

 private:
  void pinRotation(engine::Transform& pinned) const;
};

}  // namespace vandoly
