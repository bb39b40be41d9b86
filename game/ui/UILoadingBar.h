#pragma once
// The loading bar screen. Its loaders steer it through these fields and
// setProgress (0 to 1, capped at 1); by itself it fills over
// `loadingDuration`. The bar stays empty below 5 % and the screen closes
// once when it reaches 1.
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace vandoly {

class UILoadingBar : public UIManager {
 public:
  static constexpr const char* progressImageName = "LevelProgressBar";
  static constexpr int kBarSearchDepth = 6;
  static constexpr float kEmptyBelow = 0.05f;
  static constexpr float kLogoScale = 1.1f, kLogoPulseSeconds = 0.5f;

  engine::Ref<engine::RectTransform> progressBar;  // found by name on start
  float progressBarWidth = 0.0f;
  bool finished = false;
  float minProgress = 0.0f;
  float maxProgress = 1.0f;
  float progress = 0.1f;
  bool updateProgressBasedOnElapsedTime = true;
  float loadingDuration = 2.0f;
  bool finishWhenProgressReachedOne = true;
  engine::Ref<engine::Image> logo;
  bool animateLogo = false;

  // A loading bar neither stamps nor fades in as a screen does.
  void onStart() override;
  void onUpdate() override;
  void setProgress(float p);
  void zoominAndCallback(std::function<void()> callback);
};

}  // namespace vandoly
