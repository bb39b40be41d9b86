#pragma once
// Clips the elements below its object to its rectangle: headless nothing is
// drawn, but pointers only hit them inside it. The object's own graphic is
// drawn only when `showMaskGraphic`; it takes hits either way.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;

class Mask : public Behaviour {
 public:
  bool showMaskGraphic = true;

  // The screen point is inside the mask's rectangle (always true while the
  // mask is not live).
  bool lets(Vec2 screenPoint, const Camera* camera) const;
};

}  // namespace engine
