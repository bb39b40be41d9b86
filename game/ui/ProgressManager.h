#pragma once
// A HUD progress bar over a progress measurement: the fill grows as the
// measured task's remaining fraction falls (empty at 1, full at 0), coloured
// from a gradient at the completion when asked. Texts named "FromLevel" and
// "ToLevel" below it show the level's number and the next one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vandoly {

class ProgressProvider;

class ProgressManager : public engine::Behaviour {
 public:
  static constexpr const char* fromLevelTextName = "FromLevel";
  static constexpr const char* toLevelTextName = "ToLevel";

  engine::Ref<engine::RectTransform> progressBarContainer;
  engine::Ref<engine::RectTransform> progressBarFill;
  float progressBarWidth = 0.0f;  // canvas units; taken from the fill
  bool findProgressProviderOnScene = true;
  engine::Ref<ProgressProvider> progressProvider;
  engine::Ref<engine::Text> title;
  bool applyColorGradient = false;
  engine::Gradient colorGradient;
  engine::Ref<engine::Image> progressBarFillImage;

  // Takes the scene's first live measurement when asked to, then sets up
  // the bar for the level.
  void onCreate() override;
  void onUpdate() override;

  // The container shows exactly while a provider is held; the fill starts
  // empty.
  void setProgressProvider(ProgressProvider* provider);
  void handleLevelStarted();
  void resetBarFill();
};

}  // namespace vandoly
