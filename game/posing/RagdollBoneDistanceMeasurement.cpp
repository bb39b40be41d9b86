/*
 * Stores the length of the object's local position at each update, so a local offset of (3, 4, 0)
 * gives a distance of 5.
 */
#include "game/posing/RagdollBoneDistanceMeasurement.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RagdollBoneDistanceMeasurement, engine::Behaviour> registration(
    "RagdollBoneDistanceMeasurement", [](auto& t) { t.field("parent", &RagdollBoneDistanceMeasurement::parent); });

}  // namespace

// The parent's own scale has no part in this length.
void RagdollBoneDistanceMeasurement::onUpdate() { distance = engine::math::magnitude(transform().localPosition()); }

}  // namespace vandoly
