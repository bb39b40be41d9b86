#pragma once
// MaskObject for a skinned mesh: its material goes to the masked objects'
// render queue (3002).
#include "engine/core/Behaviour.h"

namespace vandoly {

class MaskSkinnedObject : public engine::Behaviour {
 public:
  void onStart() override;
};

}  // namespace vandoly
