/*
 * Registers the guide point list and the axis as fields, so that content can set them; no update
 * or event handler goes with them.
 */
#include "game/posing/MaintainPositionForBipedIK.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MaintainPositionForBipedIK, engine::Behaviour> registration("MaintainPositionForBipedIK", [](auto& t) {
  t.field("guidePoints", &MaintainPositionForBipedIK::guidePoints)
      .field("axis", &MaintainPositionForBipedIK::axis);
});

}  // namespace
}  // namespace vandoly
