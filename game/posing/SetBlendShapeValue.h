#pragma once
// Sets one named blend shape of a mesh each time this object is activated:
// weight ratio × 100 × blendShapeScale, at once or tweened from the current
// weight over `duration` seconds. The name is looked up once, on creation,
// through a BlendShapeMap added to the mesh's object; a name the mesh lacks
// (logged by the map) or a missing mesh leaves it writing nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace vandoly {

class BlendShapeMap;

class SetBlendShapeValue : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  float ratio = 0.0f;  // 0..1
  float blendShapeScale = 1.0f;
  std::string name;
  float duration = 0.0f;  // seconds; 0 sets at once

  // ---- run-time ----
  engine::Ref<BlendShapeMap> blendShapeMap;
  int blendShapeIndex = -1;

  void onCreate() override;
  void onActivate() override { setBlendShapeValue(ratio); }
  void setBlendShapeValue(float value);
};

}  // namespace vandoly
