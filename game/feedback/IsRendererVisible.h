#pragma once
// Keeps `isVisible` up to date: whether `renderer` is seen by any camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class IsRendererVisible : public engine::Behaviour {
 public:
  bool isVisible = false;
  engine::Ref<engine::Renderer> renderer;

  void onUpdate() override;
};

}  // namespace vandoly
