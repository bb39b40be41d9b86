// The small level-side components and the markers, with their registration.
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "game/flow/ABConditionalLevelThumbnail.h"
#include "game/flow/DebugBreak.h"
#include "game/flow/DevelopmentNote.h"
#include "game/flow/EmptyComponent.h"
#include "game/flow/LevelDropOffNote.h"
#include "game/flow/EnableComponentIfSztuczka.h"
#include "game/flow/EnableForLocale.h"
#include "game/flow/FeelingTag.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoveLevelWhenSztuczka.h"
#include "game/flow/ObjectionableContent.h"
#include "game/flow/PauseGameplay.h"

namespace engine {
// Gives each Feeling its text name. It must stay above the registrations, since C++ wants an
// explicit specialization declared before any use that would instantiate the general template.
template <>
struct EnumNames<vandoly::FeelingTag::Feeling> {
  using E = vandoly::FeelingTag::Feeling;
  // Keep the 11 in step with the entries: a surplus entry does not compile, while a missing one
  // leaves a trailing pair with a null name. The outer two braces open std::array and the array
  // inside it, the third opens a pair.
  static constexpr std::array<std::pair<const char*, E>, 11> names{{{"Custom", E::Custom},
                                                                    {"Nature", E::Nature},
                                                                    {"Fun", E::Fun},
                                                                    {"Sad", E::Sad},
                                                                    {"Danger", E::Danger},
                                                                    {"Fight", E::Fight},
                                                                    {"Funny", E::Funny},
                                                                    {"Empowering", E::Empowering},
                                                                    {"Jungle", E::Jungle},
                                                                    {"RainWithThunder", E::RainWithThunder},
                                                                    {"Story", E::Story}}};
};
}  // namespace engine

namespace vandoly {

// Assigns the flag and keeps no count of the objects that asked for the pause, so the latest call
// decides. Without a GameManager the call does nothing.
void PauseGameplay::setPaused(bool paused) {
  if (GameManager* manager = GameManager::Instance.get()) manager->paused = paused;
}

// Compares the culture name exactly and only at start, so a language chosen later has no effect on
// this object. It only switches on: a component meant for one locale must be stored disabled.
void EnableForLocale::onStart() {
  if (component && engine::Localization::current().selectedCultureName() == locale) component->setEnabled(true);
}

// Runs on each activation, so the manager's answer is asked for anew every time. As nothing is
// switched off here, the listed components must start disabled for the condition to show.
void EnableComponentIfSztuczka::onActivate() {
  const GameManager* manager = GameManager::Instance.get();
  if (!manager || !manager->sztuczka()) return;
  // Empty slots are skipped, so one missing component does not stop the rest.
  for (const engine::Ref<engine::Behaviour>& component : components)
    if (component) component->setEnabled(true);
}

namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Nothing reads these constants; constructing them during static initialisation does the
// registering. Types without a field list have just their name registered.
const TypeRegistration<PauseGameplay, Behaviour> pauseType("PauseGameplay");
const TypeRegistration<EnableForLocale, Behaviour> localeType("EnableForLocale", [](auto& t) {
  t.field("locale", &EnableForLocale::locale).field("component", &EnableForLocale::component);
});
const TypeRegistration<EnableComponentIfSztuczka, Behaviour> variantType(
    "EnableComponentIfSztuczka", [](auto& t) { t.field("components", &EnableComponentIfSztuczka::components); });
const TypeRegistration<LevelThumbnail, Behaviour> thumbnailType("LevelThumbnail", [](auto& t) {
  t.field("sprite", &LevelThumbnail::sprite)
      .field("color", &LevelThumbnail::color)
      .field("bgColor", &LevelThumbnail::bgColor)
      .field("delayBeforeShowing", &LevelThumbnail::delayBeforeShowing);
});
// Names LevelThumbnail as its base and lists only the field it adds. Constants in one file are
// initialised in order of definition, so the base registration above runs first.
const TypeRegistration<ABConditionalLevelThumbnail, LevelThumbnail> abThumbnailType(
    "ABConditionalLevelThumbnail",
    [](auto& t) { t.field("forceShowRegardlessOfABtest", &ABConditionalLevelThumbnail::forceShowRegardlessOfABtest); });
const TypeRegistration<FeelingTag, Behaviour> feelingType(
    "FeelingTag", [](auto& t) { t.field("feeling", &FeelingTag::feeling); });
const TypeRegistration<ObjectionableContent, Behaviour> objectionableType("ObjectionableContent", [](auto& t) {
  t.field("mild", &ObjectionableContent::mild).field("wip", &ObjectionableContent::wip);
});
const TypeRegistration<MoveLevelWhenSztuczka, Behaviour> moveLevelType(
    "MoveLevelWhenSztuczka", [](auto& t) { t.field("moveLevelCount", &MoveLevelWhenSztuczka::moveLevelCount); });
const TypeRegistration<DevelopmentNote, Behaviour> developmentNoteType("DevelopmentNote");
const TypeRegistration<LevelDropOffNote, Behaviour> dropOffNoteType("LevelDropOffNote");
const TypeRegistration<EmptyComponent, Behaviour> emptyType("EmptyComponent");
const TypeRegistration<DebugBreak, Behaviour> debugBreakType("DebugBreak");

}  // namespace
}  // namespace vandoly
