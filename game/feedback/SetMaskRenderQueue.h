#pragma once
// On creation puts every material of `renderer` (its own copies) in render
// queue `queue`, where the scene's masking shaders expect masks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class SetMaskRenderQueue : public engine::Behaviour {
 public:
  int queue = 3000;
  engine::Ref<engine::Renderer> renderer;

  void onCreate() override;
};

}  // namespace vandoly
