/*
 * Builds an endless scale animation when the object is activated.
 */
#include "game/ui/AlertWiggleButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AlertWiggleButton, engine::Behaviour> registration(
    "AlertWiggleButton", [](auto& t) { t.field("upperScale", &AlertWiggleButton::upperScale); });

}  // namespace

void AlertWiggleButton::onActivate() {
  engine::Sequence& loop = engine::Tweens::sequence();
  loop.append(engine::TransformTweens::scale(transform(), upperScale, 0.6f))
      .append(engine::TransformTweens::scale(transform(), 1.0f, 0.85f));
  // One round takes 0.6 up plus 0.85 down, 1.45 in all, and -1 repeats it without end.
  loop.setLoops(-1).setEase(engine::Ease::InSine);
}

}  // namespace vandoly
