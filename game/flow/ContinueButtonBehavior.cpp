#include "game/flow/ContinueButtonBehavior.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ContinueButtonBehavior, engine::Behaviour> registration("ContinueButtonBehavior");

}  // namespace
}  // namespace vandoly
