#pragma once
// In range while the completion (1 − the provider's value) lies in
// [progress, progress + progressRange); `reverse` turns that round. The
// range is tested each frame the provider's value changes.
#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ProgressTrigger.h"

namespace vandoly {

class ProgressProviderTrigger : public ProgressTrigger {
 public:
  float progress = 0.0f;
  float progressRange = 1.0f;
  engine::Ref<ProgressProvider> progressProvider;
  float lastFrameGuideProgress = 0.0f;
  bool reverse = false;

  void onUpdate() override;
};

}  // namespace vandoly
