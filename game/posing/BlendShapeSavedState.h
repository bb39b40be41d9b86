#pragma once
// The recorded weights of one mesh, written by a BlendShapeSaver at
// authoring time: `names` and `values` pair up in the mesh's order (weights
// 0..100). restore() puts them back through the BlendShapeMap on the mesh's
// object, at once or tweened over `duration` seconds; with restoreOnEnable
// every activation of this object restores.
//
// A broken state (lists of different lengths, no map, a name the mesh
// lacks) restores the pairs it can and logs one error per restore.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace vandoly {

class BlendShapeSavedState : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> renderer;
  std::vector<std::string> names;
  std::vector<float> values;
  float duration = 0.0f;  // seconds; 0 restores at once
  bool restoreOnEnable = false;

  void onActivate() override {
    if (restoreOnEnable) restore();
  }
  void restore();
  void restoreImmediately() { restorePairs(0.0f); }
  void restoreWithDuration(float seconds) { restorePairs(seconds); }

 private:
  void restorePairs(float seconds);
};

}  // namespace vandoly
