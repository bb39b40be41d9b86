#pragma once
// Puts the material of the mesh renderer on its own object in the masked
// objects' render queue (3002, drawn after the masks at 3000).
#include "engine/core/Behaviour.h"

namespace vandoly {

class MaskObject : public engine::Behaviour {
 public:
  static constexpr int kMaskedQueue = 3002;

  void onStart() override;
};

}  // namespace vandoly
