#pragma once
// Gem icons that fly from a button to a counter when gems are granted. Each
// icon is a copy of the hidden `currencyEffectImage` (same parent), of a
// random size, that fades in, flies for about `duration` seconds on a path
// whose height follows `ease` (weighted by a random factor in
// [easeScaleMin, easeScaleMax] against a straight line), optionally fades or
// shrinks during the second half of `duration`, and is destroyed on arrival.
// The target's position is taken at the start: a moving target is not
// followed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

class CurrencyAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> currencyEffectImage;
  engine::Ease ease = engine::Ease::InOutBack;  // of the height
  float easeScaleMin = 1.0f;
  float easeScaleMax = 1.0f;
  float duration = 1.5f;  // nominal flight, seconds
  bool fadeout = false;
  bool scaleout = true;

  void animateCurrency(engine::Transform& from, engine::Transform& to, int count);
  void animateCurrencyInstance(engine::Transform& from, engine::Transform& to);
};

}  // namespace vandoly
