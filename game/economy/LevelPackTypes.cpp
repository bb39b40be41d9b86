// Registration of the level packs, their level definitions, the level types
// that advertise them and the components that change them from a level.
#include "engine/core/TypeRegistry.h"
#include "game/economy/BikiniGirl.h"
#include "game/economy/CatLevelPackManager.h"
#include "game/economy/CoupleDancingLevel.h"
#include "game/economy/CoupleDancingLevelPackManager.h"
#include "game/economy/DinoFightLevelDefinition.h"
#include "game/economy/DinosLevelPackManager.h"
#include "game/economy/DogLevelPackManager.h"
#include "game/economy/GoatLevelPackManager.h"
#include "game/economy/LovePoseLevel.h"
#include "game/economy/LovePosesLevelPackManager.h"
#include "game/economy/PoleDancingLevel.h"
#include "game/economy/PoleDancingLevelPackManager.h"
#include "game/economy/SetTernarySpecialLevelRewardIndex.h"
#include "game/economy/ShowLevelPackInStore.h"
#include "game/economy/SpecialLevel.h"
#include "game/economy/SpecialLevelDefinition.h"
#include "game/economy/VIPLevelPackManager.h"
#include "game/flow/LevelDefinitionList.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The root of the pack hierarchy comes first. Constants in one source file are constructed from
// top to bottom, so this base is registered before the unary and ternary packs that name it, and
// those before the concrete packs.
const TypeRegistration<SpecialLevelPackManager, Behaviour> packType("SpecialLevelPackManager", [](auto& t) {
  // The members bound here belong to the base class, so the derived registrations below list just
  // what they add. LovePosesLevelPackManager, for one, replaces levelDefinitionList at run time
  // although the field is bound here.
  t.field("name", &SpecialLevelPackManager::name)
      .field("levelDefinitionList", &SpecialLevelPackManager::levelDefinitionList)
      .field("storeSelection", &SpecialLevelPackManager::storeSelection)
      .field("rewardAdPlacement", &SpecialLevelPackManager::rewardAdPlacement)
      .field("showAdWhenAdvancingLevel", &SpecialLevelPackManager::showAdWhenAdvancingLevel)
      .field("allowShowingInStore", &SpecialLevelPackManager::allowShowingInStore)
      .field("goToStoreOnCompletion", &SpecialLevelPackManager::goToStoreOnCompletion)
      .operation("addExclamationMark", &SpecialLevelPackManager::addExclamationMark)
      .operation("clearExclamationMark", &SpecialLevelPackManager::clearExclamationMark)
      .operation("markAllowShowingInStore", &SpecialLevelPackManager::markAllowShowingInStore);
});
// The unary branch adds one field to those of the base pack.
const TypeRegistration<UnarySpecialLevelPackManager, SpecialLevelPackManager> unaryType(
    "UnarySpecialLevelPackManager",
    [](auto& t) { t.field("optionalMasterModel", &UnarySpecialLevelPackManager::optionalMasterModel); });
// The ternary branch adds the progress of a pack: two preference keys and the current and claimed
// indexes.
const TypeRegistration<TernarySpecialLevelPackManager, SpecialLevelPackManager> ternaryType(
    "TernarySpecialLevelPackManager", [](auto& t) {
      using T = TernarySpecialLevelPackManager;
      // The level classes read currentLevelIndex to decide whether to go on advertising:
      // LovePoseLevel compares it with its own level number, PoleDancingLevel with a constant. A
      // change to this value therefore also changes the main sequence.
      t.field("currentLevelIndexPrefKey", &T::currentLevelIndexPrefKey)
          .field("claimedLevelIndexPrefKey", &T::claimedLevelIndexPrefKey)
          .field("claimedLevelIndex", &T::claimedLevelIndex)
          .field("unlockRemainingIfLessThan3Left", &T::unlockRemainingIfLessThan3Left)
          .field("currentLevelIndex", &T::currentLevelIndex)
          .operation("handleClaimReward", &T::handleClaimReward);
    });

// The next four packs bind nothing of their own. GoatLevelPackManager, for example, adds just a
// static Instance, which is no per-object field.
const TypeRegistration<VIPLevelPackManager, UnarySpecialLevelPackManager> vipType("VIPLevelPackManager");
const TypeRegistration<DogLevelPackManager, UnarySpecialLevelPackManager> dogType("DogLevelPackManager");
const TypeRegistration<CatLevelPackManager, UnarySpecialLevelPackManager> catType("CatLevelPackManager");
const TypeRegistration<GoatLevelPackManager, UnarySpecialLevelPackManager> goatType("GoatLevelPackManager");
// Besides the ternary fields, this pack binds a level definition of its own and an operation that
// loads a level.
const TypeRegistration<DinosLevelPackManager, TernarySpecialLevelPackManager> dinosType(
    "DinosLevelPackManager", [](auto& t) {
      t.field("dinoLevelDefinition", &DinosLevelPackManager::dinoLevelDefinition)
          .operation("loadFirstDinoLevel", &DinosLevelPackManager::loadFirstDinoLevel);
    });
// The registered base must match the C++ base. Naming SpecialLevelPackManager here would leave out
// the ternary step between them.
const TypeRegistration<CoupleDancingLevelPackManager, TernarySpecialLevelPackManager> coupleType(
    "CoupleDancingLevelPackManager");
// The constant for UIPoleDancingAd in another source file is called poleType too. Both sit in
// unnamed namespaces, so each has internal linkage and they don't clash.
const TypeRegistration<PoleDancingLevelPackManager, TernarySpecialLevelPackManager> poleType(
    "PoleDancingLevelPackManager");
const TypeRegistration<LovePosesLevelPackManager, TernarySpecialLevelPackManager> lovePosesType(
    "LovePosesLevelPackManager", [](auto& t) {
      using T = LovePosesLevelPackManager;
      // These are the two lists that the operations below switch between. Both operations copy one
      // of them into the inherited levelDefinitionList.
      t.field("regularLevelDefinitionList", &T::regularLevelDefinitionList)
          .field("mildAlternateLevelDefinitionList", &T::mildAlternateLevelDefinitionList)
          .operation("forceEnableMildLovePoses", &T::forceEnableMildLovePoses)
          .operation("cancelMildLovePoses", &T::cancelMildLovePoses);
    });

// LevelDefinition, the base, is not registered in this source file. C++ leaves the order of
// initialisation between source files open, so nothing here may rely on the base being registered
// first.
const TypeRegistration<SpecialLevelDefinition, LevelDefinition> definitionType("SpecialLevelDefinition", [](auto& t) {
  t.field("model", &SpecialLevelDefinition::model)
      .field("goToStoreOnNoThanksClick", &SpecialLevelDefinition::goToStoreOnNoThanksClick)
      .field("skipIfPlayed", &SpecialLevelDefinition::skipIfPlayed)
      .field("requiresRvAtStart", &SpecialLevelDefinition::requiresRvAtStart);
});
// Extends the definition just above, so it has that type's four fields as well as animals.
const TypeRegistration<DinoFightLevelDefinition, SpecialLevelDefinition> dinoDefinitionType(
    "DinoFightLevelDefinition", [](auto& t) { t.field("animals", &DinoFightLevelDefinition::animals); });

// The level's settings come first, then the operations for its buttons, which are bound by name.
const TypeRegistration<SpecialLevel, Behaviour> specialLevelType("SpecialLevel", [](auto& t) {
  t.field("model", &SpecialLevel::model)
      .field("playSceneObject", &SpecialLevel::playSceneObject)
      .field("delayBeforeShowingIntroUi", &SpecialLevel::delayBeforeShowingIntroUi)
      .field("title", &SpecialLevel::title)
      .field("buttonTitle", &SpecialLevel::buttonTitle)
      .field("showIntroUi", &SpecialLevel::showIntroUi)
      .operation("handlePlayClicked", &SpecialLevel::handlePlayClicked)
      .operation("enablePlayButton", &SpecialLevel::enablePlayButton)
      .operation("handleNoThanksClicked", &SpecialLevel::handleNoThanksClicked);
});

// The three step levels derive from StepRunnerLevel and list only what they add to it.
const TypeRegistration<CoupleDancingLevel, StepRunnerLevel> coupleLevelType("CoupleDancingLevel", [](auto& t) {
  t.field("levelNumberInLevelPack", &CoupleDancingLevel::levelNumberInLevelPack);
});
const TypeRegistration<LovePoseLevel, StepRunnerLevel> lovePoseLevelType("LovePoseLevel", [](auto& t) {
  // This number drives both the skip test and the progress that LovePoseLevel records, so changing
  // it moves both together.
  t.field("levelNumberInLevelPack", &LovePoseLevel::levelNumberInLevelPack);
});
// No field is bound for the advertising limit, because kAdvertisedUpToIndex is a compile-time
// constant of the class.
const TypeRegistration<PoleDancingLevel, StepRunnerLevel> poleLevelType("PoleDancingLevel");

const TypeRegistration<SetTernarySpecialLevelRewardIndex, Behaviour> setRewardIndexType(
    "SetTernarySpecialLevelRewardIndex", [](auto& t) {
      using T = SetTernarySpecialLevelRewardIndex;
      // The two allow switches are bound apart from index, so the direction of a change can be set
      // separately from its value.
      t.field("pack", &T::pack)
          .field("index", &T::index)
          .field("allowIncrementing", &T::allowIncrementing)
          .field("allowDecrementing", &T::allowDecrementing);
    });
// Derives from LevelCompletionAction, not Behaviour, and selects the pack through its
// storeSelection value instead of a reference to the pack.
const TypeRegistration<ShowLevelPackInStore, LevelCompletionAction> showInStoreType(
    "ShowLevelPackInStore", [](auto& t) {
      t.field("storeSelection", &ShowLevelPackInStore::storeSelection)
          .field("showExclamationMark", &ShowLevelPackInStore::showExclamationMark);
    });
const TypeRegistration<BikiniGirl, Behaviour> bikiniType("BikiniGirl", [](auto& t) {
  t.field("extraClothing", &BikiniGirl::extraClothing).field("forceDressUp", &BikiniGirl::forceDressUp);
});

}  // namespace
}  // namespace vandoly
