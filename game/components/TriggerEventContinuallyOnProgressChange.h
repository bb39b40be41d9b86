#pragma once
// Every frame the progress moved, tells its listeners how far it moved since
// the last frame (always positive), times `scale`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/timeline/ProgressListener.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class TriggerEventContinuallyOnProgressChange : public engine::Behaviour {
 public:
  ProgressListenerEvent listeners;
  engine::Ref<ProgressProvider> progressProvider;
  float scale = 1.0f;
  float lastProgress = 1.0f;

  void onUpdate() override;
};

}  // namespace vandoly
