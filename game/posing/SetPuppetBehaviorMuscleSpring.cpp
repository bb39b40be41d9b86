#include "game/posing/SetPuppetBehaviorMuscleSpring.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using C = SetPuppetBehaviorMuscleSpring;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetBehaviorMuscleSpring", [](auto& t) {
  t.field("puppet", &C::puppet).field("muscleSpring", &C::muscleSpring).field("duration", &C::duration);
});

}  // namespace

void SetPuppetBehaviorMuscleSpring::onActivate() {
  if (!puppet) return;
  engine::Ref<engine::RagdollPuppet> target = puppet;
  engine::Tweens::makeOn<float>(
      *puppet, [target] { return target->muscleSpring(); }, [target](float s) { target->setMuscleSpring(s); },
      muscleSpring, duration);
}

}  // namespace vandoly
