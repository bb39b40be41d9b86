#pragma once
// A cinematic overlay: black bars slide in at the top and bottom and the
// main camera's field of view changes to `fov`. However the overlay goes
// (hidden, destroyed, its scene unloaded) the camera is left at 60 degrees.
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
}

namespace vandoly {

class FilmEffectUI : public UIManager {
 public:
  static constexpr float kBarOffset = 200.0f;
  static constexpr float kBarSeconds = 0.5f;
  static constexpr float kFovSeconds = 1.0f;
  static constexpr float kDefaultFov = 60.0f;

  engine::Ref<engine::Image> topImage;
  engine::Ref<engine::Image> bottomImage;
  float fov = 60.0f;

  void onStart() override { startRoutine(doStart()); }
  void onDeactivate() override;
  void hideAndDestroy(float duration) override;

 private:
  engine::Routine doStart();
  void tweenFieldOfView(float degrees, float duration);

  engine::TweenHandle fovTween_;
};

}  // namespace vandoly
