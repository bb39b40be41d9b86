/*
 * Fills a bar over time or on request and closes the screen when it is full. onStart() finds the
 * bar and measures its width once, and later drawing relies on that width. onUpdate() and outside
 * callers both go through setProgress(), which stores the capped value, triggers the one-time
 * finish and redraws the bar.
 */
#include "game/ui/UILoadingBar.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void UILoadingBar::onStart() {
  if (auto* bar = TransformUtils::find<engine::RectTransform>(&transform(), progressImageName, kBarSearchDepth)) {
    progressBar = bar;
    progressBarWidth = bar->rect().width;
  }
  // Replaces the field's initial value. It comes after the search because this call already draws
  // with the measured width.
  setProgress(0.0f);
  if (animateLogo && logo) {
    engine::Sequence& pulse = engine::Tweens::sequence();
    pulse.append(engine::TransformTweens::scale(logo->transform(), kLogoScale, kLogoPulseSeconds))
        .append(engine::TransformTweens::scale(logo->transform(), 1.0f, kLogoPulseSeconds))
        .setLoops(-1);
  }
}

void UILoadingBar::onUpdate() {
  if (!finished && updateProgressBasedOnElapsedTime && loadingDuration > 0.0f)
    setProgress(progress + engine::Time::deltaTime() / loadingDuration);
}

void UILoadingBar::setProgress(float p) {
  progress = std::min(p, 1.0f);
  // The drawing below still runs after the close has begun, so the bar is updated to its final
  // length while the screen fades out.
  if (progress >= 1.0f && finishWhenProgressReachedOne && !finished) {
    finished = true;
    progress = 1.0f;
    hideAndDestroy();
  }
  engine::RectTransform* bar = progressBar.get();
  if (!bar) return;
  // With a 0.2 to 0.8 range, progress 0.5 gives v = 0.5, and on a 400-wide bar the right edge
  // offset becomes -200. At v = 0.04 the full width is hidden.
  const float v = minProgress + progress * (maxProgress - minProgress);
  const float hidden = v < kEmptyBelow ? 1.0f : 1.0f - v;
  bar->setOffsetMax({-(hidden * progressBarWidth), bar->offsetMax().y});
}

void UILoadingBar::zoominAndCallback(std::function<void()> callback) {
  // Without a logo the whole screen grows. An empty callback is skipped, as calling an empty
  // std::function throws.
  engine::Transform& target = logo ? logo->transform() : transform();
  engine::TransformTweens::scale(target, kLogoScale, kLogoPulseSeconds).onComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

namespace {

const engine::TypeRegistration<UILoadingBar, UIManager> registration("UILoadingBar", [](auto& t) {
  t.field("minProgress", &UILoadingBar::minProgress)
      .field("maxProgress", &UILoadingBar::maxProgress)
      .field("progress", &UILoadingBar::progress)
      .field("updateProgressBasedOnElapsedTime", &UILoadingBar::updateProgressBasedOnElapsedTime)
      .field("loadingDuration", &UILoadingBar::loadingDuration)
      .field("finishWhenProgressReachedOne", &UILoadingBar::finishWhenProgressReachedOne)
      .field("logo", &UILoadingBar::logo)
      .field("animateLogo", &UILoadingBar::animateLogo)
      .operation("setProgress", &UILoadingBar::setProgress);
});

}  // namespace
}  // namespace vandoly
