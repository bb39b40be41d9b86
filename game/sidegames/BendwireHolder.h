#pragma once
// Sits on a road's mesh holder and keeps its mesh collider in step with the
// road's path.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/path/Bendwire.h"

namespace vandoly {

class BendwireHolder : public engine::Behaviour {
 public:
  engine::Ref<Bendwire> bendwire;

  // While the game plays only: every collider here gives way to one mesh
  // collider over the current mesh.
  void recreateMeshCollider();
  // Flat and running along one world axis.
  bool isStraightPath();
};

}  // namespace vandoly
