#include "game/ui/ShowContinueButtonWithDelay.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShowContinueButtonWithDelay, engine::Behaviour> registration(
    "ShowContinueButtonWithDelay", [](auto& t) {
      t.field("skipDelay", &ShowContinueButtonWithDelay::skipDelay)
          .field("behavior", &ShowContinueButtonWithDelay::behavior);
    });

}  // namespace
}  // namespace vandoly
