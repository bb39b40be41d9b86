#include "game/posing/SetLimbMassRagdollStepPointConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/PuppetUtils.h"

namespace vandoly {
namespace {

using C = SetLimbMassRagdollStepPointConfiguration;
const engine::TypeRegistration<C, RagdollStepPointConfiguration> registration(
    "SetLimbMassRagdollStepPointConfiguration", [](auto& t) { t.field("limb", &C::limb).field("mass", &C::mass); });

engine::Rigidbody* limbBodyOf(RagdollStepPoint& stepPoint, Limb limb) {
  engine::PuppetMuscle* muscle = stepPoint.puppet ? PuppetUtils::getLimbMuscle(*stepPoint.puppet, limb) : nullptr;
  return muscle ? muscle->rigidbody() : nullptr;
}

}  // namespace

void SetLimbMassRagdollStepPointConfiguration::postconfigure(RagdollStepPoint& stepPoint) {
  engine::Rigidbody* body = limbBodyOf(stepPoint, limb);
  if (!body) return;
  if (originalMass == 0.0f) originalMass = body->mass();
  body->setMass(mass);
}

void SetLimbMassRagdollStepPointConfiguration::cleanup(RagdollStepPoint& stepPoint) {
  if (originalMass <= 0.0f) return;
  if (engine::Rigidbody* body = limbBodyOf(stepPoint, limb)) body->setMass(originalMass);
}

}  // namespace vandoly
