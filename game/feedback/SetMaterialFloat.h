#pragma once
// A float property of one material slot of a renderer, settable from a
// listener list (setValue) and, with `assignOnEnable`, on each activation.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class SetMaterialFloat : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> renderer;
  int materialIndex = 0;
  std::string propertyName;
  float value = 0.0f;
  bool assignOnEnable = false;

  void onActivate() override;
  // Keeps v in `value` and sets the property of the slot's material.
  void setValue(float v);
};

}  // namespace vandoly
