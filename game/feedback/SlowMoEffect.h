#pragma once
// Darkens the screen edges while the timeline updater on its object runs at
// any speed other than 1 (a held timeline at 0 included). The player's linear
// updater adds it to its own object; it removes itself unless the remote
// switch "vegnetteEffect" is on. At most one fade runs: a new one starts from
// wherever the running one had got to.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Vignette.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class StepTimelineUpdater;

class SlowMoEffect : public engine::Behaviour {
 public:
  static constexpr float kFadeDuration = 0.25f;  // seconds

  engine::Ref<StepTimelineUpdater> updater;       // the one on this object, found on start
  engine::Ref<engine::PostProcessVolume> volume;  // the scene's, found on start
  float lastVolume = 0.0f;                        // the strength asked for last, 0 or 1
  engine::TweenHandle tween;                      // the running fade
  engine::Ref<engine::Vignette> vegnetteEffect;   // inside the volume's profile
  float originalAmount = 8.0f;                    // the vignette amount at full strength

  void onStart() override;
  void onUpdate() override;
  // Fades the vignette to strength f (0 or 1) over kFadeDuration.
  void setVolume(float f);
};

}  // namespace vandoly
