#pragma once
// Once, at its first frame, gives `target` the pose of a source
// (optionalTransform, else its own object): world position, world rotation
// and local scale, each by its switch. With animationDuration 0 at once,
// otherwise tweened over that many seconds of game time with the default ease.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class SetTransformation : public engine::Behaviour {
 public:
  float animationDuration = 0.0f;  // seconds
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> optionalTransform;
  bool rotation = true;
  bool position = true;
  bool scale = true;

  void onStart() override;
};

}  // namespace vandoly
