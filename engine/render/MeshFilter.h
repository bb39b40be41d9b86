#pragma once
// Holds the mesh its object's MeshRenderer draws. `sharedMesh` is the mesh
// asset as referenced (shared with every other filter that uses it);
// `mesh()` hands out this filter's own copy, made on first use and named
// original + " Instance", so changing it changes nothing else. Its own
// meshes live as long as the filter; an instantiated filter gets copies of
// them (AssetSlots.h).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AssetSlots.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // Editor-set ("mesh").
  Mesh* sharedMesh() const { return mesh_.get(); }
  void setSharedMesh(Ref<Mesh> mesh) { mesh_.set(mesh); }

  // This filter's own mesh; null without a mesh.
  Mesh* mesh() { return mesh_.ownCopy(" Instance"); }
  // Makes `mesh` this filter's own mesh.
  Mesh* setMesh(std::unique_ptr<Mesh> mesh) { return mesh_.adopt(std::move(mesh)); }

 private:
  friend struct MeshFilterFields;
  AssetSlot<Mesh> mesh_;
};

}  // namespace engine
