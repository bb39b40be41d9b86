#pragma once
// Draws the mesh of the MeshFilter on its object, sub-mesh i with material
// slot i. Its world box is the mesh's box through the object's placement (a
// point at the object's position without a mesh).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
};

}  // namespace engine
