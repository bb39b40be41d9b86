/*
 * Keeps a target's scale swelling and shrinking for as long as the behaviour is active. Each cycle
 * is a new sequence of grow, shrink and a callback that starts the next, so activation begins a
 * chain and deactivation breaks it by killing the handle in `tween`. Both ends of the swell derive
 * from the scale read once at creation.
 */
#include "game/ui/WiggleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<WiggleButton, engine::Behaviour> registration("WiggleButton", [](auto& t) {
  t.field("wiggleScale", &WiggleButton::wiggleScale)
      .field("optionalTarget", &WiggleButton::optionalTarget)
      .operation("wiggleButton", &WiggleButton::wiggleButton)
      .operation("addWiggleScale", &WiggleButton::addWiggleScale);
});

}  // namespace

engine::Transform& WiggleButton::getTarget() {
  engine::Transform* target = optionalTarget.get();
  return target ? *target : transform();
}

// Read once, not per cycle, so a target caught mid-swell cannot pass its enlarged scale on as the
// new rest size.
void WiggleButton::onCreate() { originalScale = getTarget().localScale().x; }

void WiggleButton::onActivate() { wiggleButton(); }

void WiggleButton::onDeactivate() { killExistingTween(); }

void WiggleButton::wiggleButton() {
  // Without this, a second call would leave two sequences driving the same scale.
  killExistingTween();
  engine::Random& random = engine::Random::shared();
  engine::Transform& target = getTarget();
  engine::Sequence& cycle = engine::Tweens::sequence();
  // With a rest scale of 1 and the default factor 1.15, this grows to 1.15 in 0.6 to 0.8 s and
  // returns to 1 in 0.85 to 1 s.
  cycle.append(engine::TransformTweens::scale(target, originalScale * wiggleScale,
                                              random.range(kMinGrowSeconds, kMaxGrowSeconds)))
      .append(engine::TransformTweens::scale(target, originalScale, random.range(kMinShrinkSeconds, kMaxShrinkSeconds)))
      .appendCallback([self = engine::Ref<WiggleButton>(this)] {
        // Goes through the reference and checks it, since a captured raw pointer could outlive the
        // button.
        if (WiggleButton* w = self.get()) w->wiggleButton();
      });
  cycle.setEase(engine::Ease::InSine).setTarget(this);
  tween = cycle;
}

void WiggleButton::killExistingTween() {
  tween.kill();
  tween = {};
}

}  // namespace vandoly
