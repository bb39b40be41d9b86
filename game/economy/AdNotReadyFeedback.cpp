/*
 * Builds one tween sequence at start that moves the mark, fades its graphics and finally destroys
 * its object. Without a RectTransform there is nothing to move, so the object is just destroyed
 * after kDisplaySeconds.
 */
#include "game/economy/AdNotReadyFeedback.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

using engine::Ease;
using engine::UiTweens;

void AdNotReadyFeedback::onStart() {
  auto* rect = object().getComponent<engine::RectTransform>();
  if (!rect) {
    engine::destroy(&object(), kDisplaySeconds);
    return;
  }
  transform().setLocalPosition(engine::Vec3(0.0f));
  rect->setAnchoredPosition(engine::Vec2(0.0f));
  engine::Graphic* graphic = object().getComponent<engine::Graphic>();
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.setTarget(this);
  // Each graphic fades on the rise and the fall; the shadow with the main one.
  const auto fades = [&](float alpha, float duration, bool fromAlpha) {
    for (engine::Graphic* g : {graphic, shadow.get()}) {
      if (!g) continue;
      engine::Tween& fade = UiTweens::fade(*g, alpha, duration);
      // from() makes the fade start at the given alpha and end at the graphic's present one.
      if (fromAlpha) fade.from();
      sequence.join(fade);
    }
  };
  sequence.append(UiTweens::anchorPosY(*rect, kRiseY, kRiseSeconds).setEase(Ease::OutSine));
  // join runs a tween alongside the last appended one, so each fades call must directly follow its
  // move.
  fades(0.0f, kRiseSeconds, true);
  sequence.appendInterval(kHoldSeconds);
  sequence.append(UiTweens::anchorPosY(*rect, kFallY, kFallSeconds).setEase(Ease::InSine));
  // This fade outlasts the fall, 0.25 s against 0.2 s, so the closing callback comes after 0.2 +
  // 1.0 + 0.25 = 1.45 s.
  fades(0.0f, kFadeOutSeconds, false);
  engine::Ref<AdNotReadyFeedback> self = this;
  sequence.appendCallback([self] { if (self) self->destroySelf(); });
}

void AdNotReadyFeedback::destroySelf() { engine::destroy(&object()); }

namespace {

const engine::TypeRegistration<AdNotReadyFeedback, engine::Behaviour> registration("AdNotReadyFeedback", [](auto& t) {
  t.field("shadow", &AdNotReadyFeedback::shadow);
});

}  // namespace
}  // namespace vandoly
