#pragma once
// Clips the elements below its object to its rectangle: headless nothing is
// drawn, but pointers only hit them inside it. The object's own graphic is
// drawn only when `showMaskGraphic`; it takes hits either way.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
 public:
  bool showMaskGraphic = true;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace engine
