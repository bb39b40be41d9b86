/*
 * Polls the guide point's autocompleted flag every update and latches the first time it reads
 * true. A missing point is simply waited for.
 */
#include "game/posing/TriggerEventOnGuidePointAutocompleted.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TriggerEventOnGuidePointAutocompleted, engine::Behaviour> registration(
    "TriggerEventOnGuidePointAutocompleted", [](auto& t) {
      t.field("listeners", &TriggerEventOnGuidePointAutocompleted::listeners)
          .field("guidePoint", &TriggerEventOnGuidePointAutocompleted::guidePoint);
    });

}  // namespace

void TriggerEventOnGuidePointAutocompleted::onUpdate() {
  const GuidePoint* point = guidePoint.get();
  if (notified || !point || !point->autocompleted) return;
  // Latched before the call, so a listener that leads back here finds it already set.
  notified = true;
  listeners.invoke();
}

}  // namespace vandoly
