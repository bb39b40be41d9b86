/*
 * Turns a screen size into one scale factor, either the fixed one or one derived from the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::scaleFor(Vec2 screenSize) const {
  float scale = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    // Avoids dividing by zero; the result is then 1, not scaleFactor.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float widthRatio = screenSize.x / referenceResolution.x;
    const float heightRatio = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at a match
        // of 0.5 give logs 1 and -1, so scale 1, where a plain average gives 1.25.
        const float logWidth = std::log2(widthRatio);
        const float logHeight = std::log2(heightRatio);
        scale = std::exp2(math::lerp(logWidth, logHeight, matchWidthOrHeight));
        break;
      }
      // The smaller ratio lets the whole reference area fit; Shrink takes the larger, so one side
      // may not fit.
      case ScreenMatchMode::Expand:
        scale = std::min(widthRatio, heightRatio);
        break;
      case ScreenMatchMode::Shrink:
        scale = std::max(widthRatio, heightRatio);
        break;
    }
  }
  // Catches zero, negative, infinite and NaN results, such as those from a screen of zero size.
  return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

namespace {
const TypeRegistration<CanvasScaler, Behaviour> registration("CanvasScaler", [](auto& t) {
  t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .field("scaleFactor", &CanvasScaler::scaleFactor)
      .field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
});
}  // namespace

}  // namespace engine
