/*
 * Polls a progress provider every frame and compares its value with a mark that starts at 1 and
 * moves down in fixed steps.
 */
#include "game/components/TriggerEventOnProgressChange.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void TriggerEventOnProgressChange::onUpdate() {
  if (!progressProvider) return;
  const float p = progressProvider->getProgress();
  // Both limits are exclusive: with the defaults, a progress of exactly 0 or 1 fires nothing.
  if (p <= minProgressRequiredToTrigger || p >= maxProgressRequiredToTrigger) return;
  if (std::fabs(lastReportedProgress - p) <= progressChangeToTrigger) return;
  // The mark moves one step, not to p, so a big drop is worked off over several frames. With a
  // step of 0.1 and a fall from 1 to 0.65 it goes to 0.9, 0.8 and 0.7, firing three times.
  lastReportedProgress -= progressChangeToTrigger;
  triggerEvent();
}

namespace {
using R = TriggerEventOnProgressChange;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnProgressChange", [](auto& t) {
  t.field("progressProvider", &R::progressProvider)
      .field("progressChangeToTrigger", &R::progressChangeToTrigger)
      .field("minProgressRequiredToTrigger", &R::minProgressRequiredToTrigger)
      .field("maxProgressRequiredToTrigger", &R::maxProgressRequiredToTrigger)
      .field("listeners", &R::listeners)
      .operation("triggerEvent", &R::triggerEvent);
});
}  // namespace

}  // namespace vandoly
