#pragma once
// Switches `component`, then each of additionalComponents, once `hand`
// comes strictly closer than `distance` to `target` (or, whenFar, strictly
// further), counting only the axes not ignored; then itself off with
// disableThisWhenPickedUp. It acts once (pickedUp), or every frame the
// condition holds with allowPickingUpMoreThanOnce. The shared part of
// EnableComponentWhenClose and DisableComponentWhenClose.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class ComponentWhenClose : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> hand;
  engine::Ref<engine::Transform> target;
  float distance = 0.0f;
  bool pickedUp = false;
  bool allowPickingUpMoreThanOnce = false;
  bool disableThisWhenPickedUp = false;
  engine::Ref<engine::Behaviour> component;
  std::vector<engine::Ref<engine::Behaviour>> additionalComponents;
  bool ignoreXAxisDistance = false;
  bool ignoreYAxisDistance = false;
  bool ignoreZAxisDistance = false;
  bool whenFar = false;

  void onUpdate() override;

 protected:
  explicit ComponentWhenClose(bool enable) : enable_(enable) {}

 private:
  bool enable_;
};

}  // namespace vandoly
