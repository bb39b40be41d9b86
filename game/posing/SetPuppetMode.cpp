#include "game/posing/SetPuppetMode.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetPuppetMode, engine::Behaviour> registration("SetPuppetMode", [](auto& t) {
  t.field("puppet", &SetPuppetMode::puppet).field("mode", &SetPuppetMode::mode);
});

}  // namespace
}  // namespace vandoly
