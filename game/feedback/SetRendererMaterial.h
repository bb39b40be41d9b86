#pragma once
// On activation, slot 0 of `renderer` takes `material` itself; any other slot
// keeps its own material and takes over the properties of `material`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class SetRendererMaterial : public engine::Behaviour {
 public:
  engine::Ref<engine::Material> material;
  engine::Ref<engine::Renderer> renderer;
  int materialIndex = 0;

  void onActivate() override;
};

}  // namespace vandoly
