#pragma once
// A pointing arrow: moves by `pointingDirection` in 0.5 s and back in 1 s,
// looped for as long as it lives.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace vandoly {

class PointArrowUIAnimatonEffect : public engine::Behaviour {
 public:
  engine::Vec2 pointingDirection{0.0f};  // canvas units

  void onStart() override;
};

}  // namespace vandoly
