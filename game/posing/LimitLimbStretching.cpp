/*
 * Registers the chain and its two ratios as fields, so content can carry them although getRatio
 * answers 1 whatever they hold.
 */
#include "game/posing/LimitLimbStretching.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LimitLimbStretching, engine::Behaviour> registration("LimitLimbStretching", [](auto& t) {
  t.field("chain", &LimitLimbStretching::chain)
      .field("distanceToleranceRatio", &LimitLimbStretching::distanceToleranceRatio)
      .field("maxDistanceRatio", &LimitLimbStretching::maxDistanceRatio);
});

}  // namespace

}  // namespace vandoly
