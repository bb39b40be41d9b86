#pragma once
// Scrolls the main texture of a renderer's material by `speedPerSecond`
// texture units a second.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class MoveTextureOffsetConstantly : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> renderer;
  engine::Vec2 speedPerSecond{0.0f};
  engine::Ref<engine::Material> material;  // the renderer's own, taken on activation

  void onActivate() override;
  void onUpdate() override;
};

}  // namespace vandoly
