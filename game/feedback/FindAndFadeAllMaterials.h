#pragma once
// Fades the colour alpha of every material below an object (the renderers'
// own copies, down to five levels) to `targetOpacity`. With
// `autoAssignAppropriateBlendMode` the materials switch to the fade blend
// mode (queue 3000) first and, when they end fully opaque, back to opaque
// (queue 2000); only then can the component remove itself at the end.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
}

namespace vandoly {

class FindAndFadeAllMaterials : public engine::Behaviour {
 public:
  static constexpr int kFadeQueue = 3000;
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kSearchDepth = 5;

  float targetOpacity = 0.0f;
  bool autoAssignAppropriateBlendMode = true;
  float duration = 0.5f;  // seconds
  engine::Ref<engine::Transform> optionalTargetTransform;  // none: the own object
  bool destroyOnCompletion = false;
  float overrideInitialOpacity = -1.0f;  // 0 or more: the alpha the fade starts from

  void onStart() override;

 private:
  void fade(engine::Material& material);
  void finish(engine::Material& material);
};

}  // namespace vandoly
