#pragma once
// Base of behaviours that change the mesh of the canvas graphic on their
// object (vertex colours of a gradient background, outlines...). Each live
// effect runs, in component order, after the graphic built its mesh.
#include "engine/core/Behaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class MeshEffect : public Behaviour {
 public:
  virtual void modifyMesh(UiMesh& mesh) = 0;

  // Asks the graphic beside it to rebuild.
  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace engine
