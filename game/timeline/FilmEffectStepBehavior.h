#pragma once
// Shows the letterbox overlay, at its own field of view, while its step point
// is on.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/CustomStepBehavior.h"
#include "game/ui/FilmEffectUI.h"

namespace vandoly {

class FilmEffectStepBehavior : public CustomStepBehavior {
 public:
  static constexpr float kHideDuration = 0.5f;  // seconds

  engine::Ref<engine::SceneObject> filmEffectTemplate;  // carries a FilmEffectUI
  engine::Ref<FilmEffectUI> filmEffectInstance;
  float fov = 60.0f;

  void onDeactivate() override { hideOverlay(); }
  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;

 private:
  void hideOverlay();
};

}  // namespace vandoly
