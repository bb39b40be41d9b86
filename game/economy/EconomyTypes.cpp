// Registration of the level markers and models.
#include "engine/core/TypeRegistry.h"
#include "game/economy/SpecialAdProgressionItemLevel.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelPackManager.h"
#include "game/economy/StoryLevel.h"
#include "game/economy/UnlockableItemLevel.h"
#include "game/economy/UnlockableItemModel.h"

namespace vandoly {
namespace {

using engine::Asset;
using engine::Behaviour;
using engine::TypeRegistration;

// A bare marker: with no table function, only the type and its name are registered.
const TypeRegistration<StoryLevel, Behaviour> storyLevelType("StoryLevel");
// Models are registered under Asset and level markers under Behaviour. The model holds the item's
// data, and the marker that follows only points at it.
const TypeRegistration<UnlockableItemModel, Asset> unlockableModelType("UnlockableItemModel", [](auto& t) {
  t.field("itemId", &UnlockableItemModel::itemId)
      .field("itemDisplayName", &UnlockableItemModel::itemDisplayName)
      .field("levelIndexAtWhichItsUnlocked", &UnlockableItemModel::levelIndexAtWhichItsUnlocked)
      .field("numberOfStepsToUnlock", &UnlockableItemModel::numberOfStepsToUnlock)
      .field("itemTemplate", &UnlockableItemModel::itemTemplate)
      .field("optionalProgressionCircleTemplate", &UnlockableItemModel::optionalProgressionCircleTemplate)
      .field("localizedDisplayName", &UnlockableItemModel::localizedDisplayName)
      .field("sprites", &UnlockableItemModel::sprites);
});
// One reference ties a level to its item, so item data is edited in the model and not repeated per
// level.
const TypeRegistration<UnlockableItemLevel, Behaviour> unlockableLevelType("UnlockableItemLevel", [](auto& t) {
  t.field("unlockableItem", &UnlockableItemLevel::unlockableItem);
});
// Repeats levelIndexAtWhichItsUnlocked and numberOfStepsToUnlock from UnlockableItemModel because
// both types are registered directly under Asset, so a change to one table does not reach the
// other. The identifier is "id" here and "itemId" there.
const TypeRegistration<SpecialAdProgressionItemModel, Asset> progressionModelType(
    "SpecialAdProgressionItemModel", [](auto& t) {
      t.field("id", &SpecialAdProgressionItemModel::id)
          .field("maxStepCount", &SpecialAdProgressionItemModel::maxStepCount)
          .field("indexed", &SpecialAdProgressionItemModel::indexed)
          .field("levelIndexAtWhichItsUnlocked", &SpecialAdProgressionItemModel::levelIndexAtWhichItsUnlocked)
          .field("numberOfStepsToUnlock", &SpecialAdProgressionItemModel::numberOfStepsToUnlock)
          .field("progressionSprites", &SpecialAdProgressionItemModel::progressionSprites)
          .field("title", &SpecialAdProgressionItemModel::title)
          .field("rewardSceneTemplate", &SpecialAdProgressionItemModel::rewardSceneTemplate)
          .field("manager", &SpecialAdProgressionItemModel::manager);
    });
// The same pairing as UnlockableItemLevel: the Behaviour carries a reference, and the step counts,
// sprites and title stay in the model.
const TypeRegistration<SpecialAdProgressionItemLevel, Behaviour> progressionLevelType(
    "SpecialAdProgressionItemLevel",
    [](auto& t) { t.field("progressionItem", &SpecialAdProgressionItemLevel::progressionItem); });

}  // namespace
}  // namespace vandoly
