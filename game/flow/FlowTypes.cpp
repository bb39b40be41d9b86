// Registration of the level-flow component types.
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<Level, engine::Behaviour> levelType("Level");
const engine::TypeRegistration<GameManager, engine::Behaviour> gameManagerType("GameManager");

}  // namespace
}  // namespace vandoly
