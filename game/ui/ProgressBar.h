#pragma once
// A bar that shows a completion: 0 empty, 1 full (the opposite sense to the
// HUD's progress manager, which shows a remaining fraction). The fill's
// right edge moves in from the container's width.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vandoly {

struct LocalizedTitle;

class ProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> progressBarContainer;
  engine::Ref<engine::RectTransform> progressBarFill;
  float progressBarWidth = 0.0f;  // canvas units; the fill's width when full
  engine::Ref<engine::Text> title;
  bool applyColorGradient = false;
  engine::Gradient colorGradient;
  engine::Ref<engine::Image> progressBarFillImage;

  // Clamped to 0..1.
  void setProgress(float progress);
  void setTitle(const LocalizedTitle& t);

  void onActivate() override;
};

}  // namespace vandoly
