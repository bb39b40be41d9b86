/*
 * On activation finds the level above this object and passes it the configured flag.
 */
#include "game/posing/SetCancelOverlapingGuidePoints.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/posing/IKLevel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetCancelOverlapingGuidePoints, engine::Behaviour> registration(
    "SetCancelOverlapingGuidePoints",
    [](auto& t) { t.field("cancelOverlappingGuide", &SetCancelOverlapingGuidePoints::cancelOverlappingGuide); });

}  // namespace

void SetCancelOverlapingGuidePoints::onActivate() {
  // The cast gives null both when no level is found and when the level is not an IKLevel, so one
  // test covers both.
  if (auto* level = dynamic_cast<IKLevel*>(TransformExtensions::findLevelParent(transform())))
    level->setCancelOverlappingTouches(cancelOverlappingGuide);
}

}  // namespace vandoly
