#pragma once
// Gives the scene the skybox `material` from its start; deactivated (once,
// after a start) with `restoreOnDisable` it puts the earlier skybox back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace vandoly {

class SetSkyboxMaterial : public engine::Behaviour {
 public:
  engine::Ref<engine::Material> material;
  bool restoreOnDisable = true;
  engine::Ref<engine::Material> originalMaterial;
  bool wasSet = false;

  void onStart() override;
  void onDeactivate() override;
};

}  // namespace vandoly
