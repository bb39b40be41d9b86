#pragma once
// Gives a platform block its material and a rail along each side edge,
// standing on the top face, `sideWidth` wide and `sideHeight` high in the
// world and as deep as the block, whatever the block's scale.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/timeline/StepPlatformBuilder.h"

namespace vandoly {

class SimpleStepPlatformBuilder : public StepPlatformBuilder {
 public:
  float sideWidth = 0.0f;
  float sideHeight = 0.0f;
  engine::Ref<engine::Material> sideMaterial;
  engine::Ref<engine::Material> platformMaterial;
  engine::Ref<engine::SceneObject> simpleCubeTemplate;  // a unit cube

  void build(StepPlatform& platform) override;
};

}  // namespace vandoly
