/*
 * On start it puts the lamp in its first pose and colour, draws two durations and hands two
 * endless sequences to the tween engine, one for the swing and one for the colour. Both use the
 * same two durations, so the lamp shows toColor as it reaches +range and fromColor as it is back
 * at -range.
 */
#include "game/feedback/StrobeLightEffect.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/RandomUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<StrobeLightEffect, engine::Behaviour> registration("StrobeLightEffect", [](auto& t) {
  t.field("fromColor", &StrobeLightEffect::fromColor)
      .field("toColor", &StrobeLightEffect::toColor)
      .field("light", &StrobeLightEffect::light)
      .field("range", &StrobeLightEffect::range)
      .field("speed", &StrobeLightEffect::speed);
});

}  // namespace

void StrobeLightEffect::onStart() {
  engine::Material* lamp = light ? light->material() : nullptr;
  // Without a material neither sequence is made, so the object does not swing either and both
  // durations stay 0.
  if (!lamp) {
    engine::Log::error("StrobeLightEffect on " + object().name() + " has no lamp to strobe");
    return;
  }
  // The start pose equals the end of the backward leg, so the loop restarts without a jump.
  transform().setLocalRotation(engine::math::fromEuler(0.0f, 0.0f, -range));
  lamp->setColor(fromColor);
  // Out and back are drawn separately: with speed 2, each lies between 2 and 3 seconds.
  outSeconds_ = RandomUtils::getRange(speed, 1.5f * speed);
  backSeconds_ = RandomUtils::getRange(speed, 1.5f * speed);

  engine::Sequence& swing = engine::Tweens::sequence();
  swing.append(engine::TransformTweens::localRotate(transform(), {0.0f, 0.0f, range}, outSeconds_).setEase(engine::Ease::InOutSine))
      .append(engine::TransformTweens::localRotate(transform(), {0.0f, 0.0f, -range}, backSeconds_).setEase(engine::Ease::InOutSine));
  swing.setLoops(-1).setTarget(this);

  engine::Sequence& strobe = engine::Tweens::sequence();
  strobe.append(engine::RenderTweens::color(*lamp, toColor, outSeconds_))
      .append(engine::RenderTweens::color(*lamp, fromColor, backSeconds_));
  strobe.setLoops(-1).setTarget(this);
}

}  // namespace vandoly
