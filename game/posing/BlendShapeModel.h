#pragma once
// Marks a model whose meshes are shaped by name: on creation every active
// skinned mesh below it (five levels deep) gets a BlendShapeMap, which the
// blend-shape guide lines, saved states and setters then find on the mesh's
// object. A mesh that already carries a map keeps it.
#include "engine/core/Behaviour.h"

namespace vandoly {

class BlendShapeModel : public engine::Behaviour {
 public:
  static constexpr int kMeshSearchDepth = 5;

  void onCreate() override;
};

}  // namespace vandoly
