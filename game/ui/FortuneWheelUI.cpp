/*
 * Start builds one tween sequence of pause, spin, pause and callback; the callback, 2.5 s in,
 * moves the level flow on and closes the screen.
 */
#include "game/ui/FortuneWheelUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

void FortuneWheelUI::onStart() {
  engine::Sequence& spin = engine::Tweens::sequence();
  spin.appendInterval(kPauseSeconds);
  // The angle is added to the wheel's present rotation, so 1000 degrees is two full turns and 280
  // degrees more. Without a wheel the two pauses still run and the screen moves on after 0.5 s.
  if (engine::RectTransform* wheel = wheelCircle.get())
    spin.append(engine::TransformTweens::localRotate(wheel->transform(), {0.0f, 0.0f, kSpinDegrees}, kSpinSeconds,
                                                     engine::RotateMode::LocalAxisAdd)
                    .setEase(engine::Ease::OutCubic));
  spin.appendInterval(kPauseSeconds).appendCallback([this] { handleAdvanceLevelClick(); });
  spin.setTarget(this);
  UIManager::onStart();
}

void FortuneWheelUI::handleAdvanceLevelClick() {
  UIManager::handleAdvanceLevelClick();
  hideAndDestroy();
}

namespace {

const engine::TypeRegistration<FortuneWheelUI, UIManager> registration("FortuneWheelUI", [](auto& t) {
  t.field("wheelCircle", &FortuneWheelUI::wheelCircle);
});

}  // namespace
}  // namespace vandoly
