/*
 * Copies an icon template and tweens each copy from one transform to another, with x moving on a
 * plain lerp and height on a blend of two curves. animateCurrency only repeats
 * animateCurrencyInstance, so the icons of a burst start together and differ by their random
 * weight and flight time. Each flight destroys its own icon on completion.
 */
#include "game/economy/CurrencyAnimation.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

namespace {

// Factors on duration: with the default 1.5 s an icon flies for between 1.125 and 2.25 s, which
// spreads out the arrivals of a burst.
constexpr float kMinFlight = 0.75f;
constexpr float kMaxFlight = 1.5f;

}  // namespace

void CurrencyAnimation::animateCurrency(engine::Transform& from, engine::Transform& to, int count) {
  for (int i = 0; i < count; ++i) animateCurrencyInstance(from, to);
}

void CurrencyAnimation::animateCurrencyInstance(engine::Transform& from, engine::Transform& to) {
  if (!currencyEffectImage) return;
  engine::SceneObject& icon = UIUtils::spawnFlyingIcon(currencyEffectImage->object(), from.position());
  engine::Transform& t = icon.transform();
  engine::Random& random = engine::Random::shared();

  const engine::Vec3 start = t.position();
  const engine::Vec3 end = to.position();
  // Fade and shrink are timed from the nominal duration, not the random flight time: at 1.5 s both
  // wait 0.75 s and last 0.75 s.
  const float halfDuration = duration * 0.5f;
  if (auto* graphic = icon.getComponent<engine::Graphic>(); graphic && fadeout)
    engine::UiTweens::fade(*graphic, 0.0f, halfDuration).setDelay(halfDuration);
  if (scaleout) engine::TransformTweens::scale(t, 0.0f, halfDuration).setDelay(halfDuration);

  // Weight 1, the default for both bounds, follows the eased height alone. With weight 0.5, an
  // eased height of 110 and a straight one of 90 give 100.
  const float weight = random.range(easeScaleMin, easeScaleMax);
  const engine::Ease heightEase = ease;
  engine::Ref<engine::SceneObject> flying = &icon;
  engine::Tweens::to([] { return 0.0f; },
                     [flying, start, end, weight, heightEase](float ratio) {
                       // Skips the step once the icon is gone.
                       if (!flying) return;
                       engine::Transform& moved = flying->transform();
                       const float eased = engine::Tweens::easedValue(start.y, end.y, ratio, heightEase);
                       const float straight = engine::math::lerpUnclamped(start.y, end.y, ratio);
                       moved.setPosition({engine::math::lerpUnclamped(start.x, end.x, ratio),
                                          weight * eased + (1.0f - weight) * straight, moved.position().z});
                     },
                     1.0f, duration * random.range(kMinFlight, kMaxFlight))
      .setStartValue(0.0f)
      .setTarget(&t)
      .onComplete([flying] {
        if (flying) engine::destroy(flying.get());
      });
}

namespace {

const engine::TypeRegistration<CurrencyAnimation, engine::Behaviour> registration("CurrencyAnimation", [](auto& t) {
  t.field("currencyEffectImage", &CurrencyAnimation::currencyEffectImage)
      .field("ease", &CurrencyAnimation::ease)
      .field("easeScaleMin", &CurrencyAnimation::easeScaleMin)
      .field("easeScaleMax", &CurrencyAnimation::easeScaleMax)
      .field("duration", &CurrencyAnimation::duration)
      .field("fadeout", &CurrencyAnimation::fadeout)
      .field("scaleout", &CurrencyAnimation::scaleout);
});

}  // namespace
}  // namespace vandoly
