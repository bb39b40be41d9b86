#pragma once
// Colours the quad of the graphic beside it from `topColor` at its upper
// edge to `bottomColor` at its lower one.
#include "engine/math/Color.h"
#include "engine/ui/MeshEffect.h"

namespace vandoly {

class GradientBackground : public engine::MeshEffect {
 public:
  engine::Color topColor = engine::Color::white;
  engine::Color bottomColor = engine::Color::white;

  void modifyMesh(engine::UiMesh& mesh) override;
};

}  // namespace vandoly
