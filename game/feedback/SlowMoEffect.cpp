/*
 * Checks the timeline's speed every frame and fades a vignette in or out when it moves to or from
 * 1. setVolume holds the state: it ignores repeated requests, replaces the running fade and
 * switches the effect off once faded out.
 */
#include "game/feedback/SlowMoEffect.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SlowMoEffect, engine::Behaviour> registration("SlowMoEffect");

constexpr float kFullAmount = 8.0f;

}  // namespace

void SlowMoEffect::onStart() {
  if (!isRemoteSwitchOn(&FeatureFlagsV2::vegnetteEffect)) {
    // `updater` is still unset here, so an update that comes before the removal does nothing.
    engine::destroy(this);
    return;
  }
  updater = getComponent<StepTimelineUpdater>();
  volume = TransformUtils::findInScene<engine::PostProcessVolume>(1);
  if (volume && volume->profile) vegnetteEffect = volume->profile->tryGetSettings<engine::Vignette>();
  originalAmount = kFullAmount;
}

void SlowMoEffect::onUpdate() {
  if (updater) setVolume(engine::math::approximately(updater->timeScale, 1.0f) ? 0.0f : 1.0f);
}

void SlowMoEffect::setVolume(float f) {
  // onUpdate asks every frame; without this check the fade would restart each time and hardly
  // progress.
  if (engine::math::approximately(f, lastVolume)) return;
  lastVolume = f;
  tween.kill();
  if (!vegnetteEffect) return;
  // Switched on before fading in, but switched off only by the callback after fading out, so both
  // fades are visible.
  if (f > 0.0f) vegnetteEffect->enabled = true;
  engine::Ref<engine::Vignette> vignette = vegnetteEffect;
  engine::Tweener<float>& fade = engine::Tweens::to(
      [vignette] { return vignette ? vignette->amount : 0.0f; },
      [vignette](float v) {
        if (vignette) vignette->amount = v;
      },
      lastVolume * originalAmount, kFadeDuration);
  engine::Sequence& s = engine::Tweens::sequence();
  s.append(fade).appendCallback([this] {
    if (lastVolume <= 0.0f && vegnetteEffect) vegnetteEffect->enabled = false;
  });
  s.setTarget(this);
  tween = s;
}

}  // namespace vandoly
