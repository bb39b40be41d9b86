/*
 * Resets the listed guide points in order on each activation, so that the same points can be
 * dragged again; empty references are skipped.
 */
#include "game/posing/ResetIKGuidePoints.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ResetIKGuidePoints, engine::Behaviour> registration(
    "ResetIKGuidePoints", [](auto& t) { t.field("guidePoints", &ResetIKGuidePoints::guidePoints); });

}  // namespace

void ResetIKGuidePoints::onActivate() {
  for (const auto& point : guidePoints)
    if (point) point->reset();
}

}  // namespace vandoly
