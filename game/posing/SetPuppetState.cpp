#include "game/posing/SetPuppetState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetPuppetState, engine::Behaviour> registration("SetPuppetState", [](auto& t) {
  t.field("puppet", &SetPuppetState::puppet).field("state", &SetPuppetState::state);
});

}  // namespace
}  // namespace vandoly
