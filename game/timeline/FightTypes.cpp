// Registration of the fight-level components.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/DinoFightLevel.h"
#include "game/timeline/FightLevel.h"
#include "game/timeline/ShowFightUI.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Nothing refers to these constants; constructing them is what registers the types.
const TypeRegistration<FightLevel, Behaviour> fightLevelType("FightLevel");
// This registration also passes a callback, which ties the name "animals" to its member;
// FightLevel and ShowFightUI register without one.
const TypeRegistration<DinoFightLevel, Behaviour> dinoFightLevelType(
    "DinoFightLevel", [](auto& t) { t.field("animals", &DinoFightLevel::animals); });
const TypeRegistration<ShowFightUI, Behaviour> showFightUiType("ShowFightUI");

}  // namespace
}  // namespace vandoly
