#pragma once
// On activation gives the renderer's material `color`, keeping each ignored
// channel as it is: at once, or tweened over `duration` seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace vandoly {

class SetRendererMaterialColor : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::white;
  engine::Ref<engine::MeshRenderer> renderer;  // none: the own object's, kept here once found
  bool ignoreA = false;
  bool ignoreR = false;
  bool ignoreG = false;
  bool ignoreB = false;
  float duration = 0.0f;  // seconds

  void onActivate() override;
};

}  // namespace vandoly
