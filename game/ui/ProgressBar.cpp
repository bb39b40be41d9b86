/*
 * Draws progress by moving the right edge of a fill rect, with an optional colour from a gradient.
 * Activation finds the fill's image, measures the fill and empties the bar; setProgress works from
 * that stored width, so it has to come after activation.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ProgressBar, engine::Behaviour> registration("ProgressBar", [](auto& t) {
  t.field("progressBarContainer", &ProgressBar::progressBarContainer)
      .field("progressBarFill", &ProgressBar::progressBarFill)
      .field("progressBarWidth", &ProgressBar::progressBarWidth)
      .field("title", &ProgressBar::title)
      .field("applyColorGradient", &ProgressBar::applyColorGradient)
      .field("colorGradient", &ProgressBar::colorGradient)
      .field("progressBarFillImage", &ProgressBar::progressBarFillImage)
      .operation("setProgress", &ProgressBar::setProgress);
});

// A negative `right` pulls the edge inward; the top offset is written back unchanged.
void setRightOffset(engine::RectTransform& rect, float right) {
  rect.setOffsetMax({right, rect.offsetMax().y});
}

}  // namespace

void ProgressBar::onActivate() {
  engine::RectTransform* fill = progressBarFill.get();
  if (!fill) return;
  progressBarFillImage = fill->object().getComponent<engine::Image>();
  // Has to be read before the next call, which changes the very width being measured.
  progressBarWidth = fill->rect().width;
  setRightOffset(*fill, -progressBarWidth);
}

void ProgressBar::setProgress(float progress) {
  engine::RectTransform* fill = progressBarFill.get();
  if (!fill) return;
  progress = engine::math::clamp01(progress);
  // With a width of 200, a progress of 0.25 gives an offset of -150 and 1 gives 0, the full bar.
  setRightOffset(*fill, -((1.0f - progress) * progressBarWidth));
  // Only this method sets the colour, so the image keeps its own until the first call after
  // activation.
  if (engine::Image* image = progressBarFillImage.get(); image && applyColorGradient)
    image->color = colorGradient.evaluate(progress);
}

void ProgressBar::setTitle(const LocalizedTitle& t) {
  if (engine::Text* text = title.get()) t.setTitle(*text);
}

}  // namespace vandoly
