/*
 * On activation maps each listed effector to its limb chain and starts a reach tween on that
 * chain. Effectors without a chain are passed over and the rest still run.
 */
#include "game/posing/SetIKEffectorReach.h"

#include "engine/core/CallGuard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKEffectorReach;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKEffectorReach", [](auto& t) {
  t.field("ik", &C::ik).field("reach", &C::reach).field("duration", &C::duration).field("effectors", &C::effectors);
});

}  // namespace

void SetIKEffectorReach::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  engine::Ref<engine::BipedIK> solver = ik;
  // Local to one activation: several chainless entries give a single warning, and the next
  // activation can warn again.
  bool warned = false;
  for (engine::BipedEffector type : effectors) {
    const std::optional<engine::BipedLimbChain> chain = engine::limbOfEffector(type);
    if (!chain) {
      if (!warned) engine::Log::warning(engine::CallGuard::describe(this) + kNoChainWarning);
      warned = true;
      continue;
    }
    // A shoulder and a hand of the same arm map to one chain, so listing both requests the same
    // tween twice.
    const engine::BipedLimbChain c = *chain;
    SettingTween::tween(
        *solver, [solver, c] { return solver->limb(c)->reach(); },
        [solver, c](float r) { solver->limb(c)->setReach(r); }, reach, duration);
  }
}

}  // namespace vandoly
