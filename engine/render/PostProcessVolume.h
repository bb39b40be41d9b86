#pragma once
// Applies a post-processing profile: everywhere when global (the game's
// volumes are), blended in by `weight` (0 off .. 1 full). Switching the
// volume's object off switches its effects off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Component {
 public:
  // ---- editor-set fields ----
  bool enabled = true;
  bool isGlobal = true;
  float weight = 1.0f;  // 0..1
  float priority = 0.0f;  // higher volumes win where several apply
  Ref<PostProcessProfile> profile;

  // Clamped to 0..1.
  void setWeight(float w);
  // Live (object active), enabled, with weight above 0 and a profile.
  bool isApplied() const;
};

}  // namespace engine
