#pragma once
// On activation the renderer's material shows `sprite` (a sprite is its
// texture here) as its main texture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vandoly {

class SetRendererMaterialSprite : public engine::Behaviour {
 public:
  engine::Ref<engine::Texture> sprite;
  engine::Ref<engine::Renderer> renderer;

  void onActivate() override;
};

}  // namespace vandoly
