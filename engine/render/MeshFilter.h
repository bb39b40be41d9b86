#pragma once
// Holds the mesh its object's MeshRenderer draws. `sharedMesh` is the mesh
// asset as referenced (shared with every other filter that uses it);
// `mesh()` hands out this filter's own copy, made on first use and named
// original + " Instance", so changing it changes nothing else.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // Editor-set ("mesh").
  Ref<Mesh> sharedMesh;

  // This filter's own mesh; null without a mesh.
  Mesh* mesh();
  // Makes `mesh` this filter's own mesh (the filter keeps it alive).
  Mesh* setMesh(std::unique_ptr<Mesh> mesh);

 private:
  bool owns(const Mesh* mesh) const;

  std::vector<std::unique_ptr<Mesh>> ownMeshes_;
};

}  // namespace engine
