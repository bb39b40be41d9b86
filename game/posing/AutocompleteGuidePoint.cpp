/*
 * Waits a fixed number of frames after activation, then asks the guide point to complete itself,
 * either after its own short delay or over the given duration.
 */
#include "game/posing/AutocompleteGuidePoint.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AutocompleteGuidePoint, engine::Behaviour> registration("AutocompleteGuidePoint", [](auto& t) {
  t.field("guidePoint", &AutocompleteGuidePoint::guidePoint)
      .field("duration", &AutocompleteGuidePoint::duration)
      .field("afterShortDelay", &AutocompleteGuidePoint::afterShortDelay);
});

}  // namespace

void AutocompleteGuidePoint::onActivate() { startRoutine(doAutocomplete()); }

engine::Routine AutocompleteGuidePoint::doAutocomplete() {
  for (int i = 0; i < kFramesToWait; ++i) co_await engine::endOfFrame();
  // Read after the wait, so a point that is gone by then simply ends the routine.
  GuidePoint* point = guidePoint.get();
  if (!point) co_return;
  // duration has no effect on this branch.
  if (afterShortDelay) point->autocompleteAfterShortDelay();
  else point->autocomplete(duration);
}

}  // namespace vandoly
