#pragma once
// Puts its own object and all its descendants on one layer on activation.
// `layer` is edited as a layer mask: the lowest layer it holds is the one
// assigned. An empty mask names no layer: the error is logged with the
// object's path and nothing changes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/LayerMask.h"

namespace vandoly {

class AssignLayer : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;  // not used
  engine::LayerMask layer;

  void onActivate() override;
  // The lowest layer of the mask, -1 for an empty one.
  static int lowestLayer(const engine::LayerMask& mask);
};

}  // namespace vandoly
