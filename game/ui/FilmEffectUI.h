#pragma once
// The letterbox overlay: while it shows, the main camera takes `fov`; leaving
// gives the camera its own field of view back.
#include "game/ui/UIManager.h"

namespace vandoly {

class FilmEffectUI : public UIManager {
 public:
  float fov = 60.0f;  // degrees, the main camera's while shown
  float originalFov = 0.0f;
  bool fovApplied = false;

  void onStart() override;
  using UIManager::hideAndDestroy;
  void hideAndDestroy(float delay) override;
};

}  // namespace vandoly
