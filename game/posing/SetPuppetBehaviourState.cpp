#include "game/posing/SetPuppetBehaviourState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetPuppetBehaviourState, engine::Behaviour> registration(
    "SetPuppetBehaviourState", [](auto& t) {
      t.field("state", &SetPuppetBehaviourState::state)
          .field("puppetBehaviour", &SetPuppetBehaviourState::puppetBehaviour);
    });

}  // namespace
}  // namespace vandoly
