/*
 * Registers the fields shared by transform tweens and applies the common settings to a tween that
 * a derived class has made.
 */
#include "game/components/TransformTweenBehavior.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

// The registered base is TweenBehavior, matching the C++ base class, not Behaviour directly.
const engine::TypeRegistration<TransformTweenBehavior, TweenBehavior> registration(
    "TransformTweenBehavior", [](auto& t) {
      t.field("target", &TransformTweenBehavior::target)
          .field("duration", &TransformTweenBehavior::duration)
          .field("ease", &TransformTweenBehavior::ease)
          .field("localSpace", &TransformTweenBehavior::localSpace)
          .field("relative", &TransformTweenBehavior::relative);
    });

}  // namespace

// Only reads the component; the changes go to the tween passed in.
engine::Tween* TransformTweenBehavior::finish(engine::Tween& tween) const {
  return &tween.setEase(ease).setRelative(relative);
}

}  // namespace vandoly
