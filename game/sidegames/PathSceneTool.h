#pragma once
// Base of the tools that build level geometry along a path holder's path.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Event.h"
#include "game/path/Bendwire.h"

namespace vandoly {

class PathSceneTool : public engine::Behaviour {
 public:
  engine::Event<> onDestroyed;
  engine::Ref<Bendwire> bendwire;
  bool autoUpdate = false;

  // The offset path of a PathOrientationTransformer on this object, rebuilt
  // for every request, else the holder's.
  const VertexPath& path() const;
  // Rebuilds when autoUpdate is set.
  void TriggerUpdate() {
    if (autoUpdate) PathUpdated();
  }
  void TriggerManualUpdate() { PathUpdated(); }
  virtual void PathUpdated() {}

  void onDestroy() override { onDestroyed.invoke(); }
};

}  // namespace vandoly
