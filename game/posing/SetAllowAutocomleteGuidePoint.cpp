/*
 * Copies its own flag to the guide point on activation. Deactivation does not undo it, so the
 * setting stays until something else changes it.
 */
#include "game/posing/SetAllowAutocomleteGuidePoint.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetAllowAutocomleteGuidePoint, engine::Behaviour> registration(
    "SetAllowAutocomleteGuidePoint", [](auto& t) {
      t.field("guidePoint", &SetAllowAutocomleteGuidePoint::guidePoint)
          .field("allowAutocomplete", &SetAllowAutocomleteGuidePoint::allowAutocomplete);
    });

}  // namespace

void SetAllowAutocomleteGuidePoint::onActivate() {
  // An unset or destroyed point is passed over without a message.
  if (GuidePoint* point = guidePoint.get()) point->allowAutocomplete = allowAutocomplete;
}

}  // namespace vandoly
