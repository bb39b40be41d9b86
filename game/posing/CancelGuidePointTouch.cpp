/*
 * Passes each activation on to the guide point as a request to end its touch; with no point set,
 * nothing happens.
 */
#include "game/posing/CancelGuidePointTouch.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CancelGuidePointTouch, engine::Behaviour> registration(
    "CancelGuidePointTouch", [](auto& t) { t.field("guidePoint", &CancelGuidePointTouch::guidePoint); });

}  // namespace

void CancelGuidePointTouch::onActivate() {
  if (GuidePoint* point = guidePoint.get()) point->cancelTouch();
}

}  // namespace vandoly
