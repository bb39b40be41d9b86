/*
 * Polls a progress provider every frame and passes the scaled size of each change to its
 * listeners.
 */
#include "game/components/TriggerEventContinuallyOnProgressChange.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace vandoly {

void TriggerEventContinuallyOnProgressChange::onUpdate() {
  if (!progressProvider) return;
  const float p = progressProvider->getProgress();
  // lastProgress is left alone here, so tiny steps add up until they are large enough to report.
  if (engine::math::approximately(p, lastProgress)) return;
  // With scale 2, going from 0.25 to 0.5 or back reports 0.5.
  listeners.invoke(std::fabs(lastProgress - p) * scale);
  lastProgress = p;
}

namespace {
using R = TriggerEventContinuallyOnProgressChange;
const engine::TypeRegistration<R, engine::Behaviour> registration(
    "TriggerEventContinuallyOnProgressChange", [](auto& t) {
      t.field("listeners", &R::listeners)
          .field("progressProvider", &R::progressProvider)
          .field("scale", &R::scale)
          .field("lastProgress", &R::lastProgress);
    });
}  // namespace

}  // namespace vandoly
