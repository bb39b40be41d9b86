#pragma once
// Fades a graphic to `fadeValue` over `duration` seconds when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace vandoly {

class FadeUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Graphic> graphic;
  float fadeValue = 0.0f;  // alpha 0..1
  float duration = 0.0f;   // seconds

  void onStart() override;
};

}  // namespace vandoly
