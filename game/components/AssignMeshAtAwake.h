#pragma once
// When created, gives the mesh filter on its object a copy of `mesh` of its
// own, so edits to that copy leave the shared mesh alone.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace vandoly {

class AssignMeshAtAwake : public engine::Behaviour {
 public:
  engine::Ref<engine::Mesh> mesh;

  void onCreate() override;
};

}  // namespace vandoly
