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

const TypeRegistration<StoryLevel, Behaviour> storyLevelType("StoryLevel");
const TypeRegistration<UnlockableItemModel, Asset> unlockableModelType("UnlockableItemModel", [](auto& t) {
  t.field("itemId", &UnlockableItemModel::itemId)
      .field("levelIndexAtWhichItsUnlocked", &UnlockableItemModel::levelIndexAtWhichItsUnlocked)
      .field("numberOfStepsToUnlock", &UnlockableItemModel::numberOfStepsToUnlock);
});
const TypeRegistration<UnlockableItemLevel, Behaviour> unlockableLevelType("UnlockableItemLevel", [](auto& t) {
  t.field("unlockableItem", &UnlockableItemLevel::unlockableItem);
});
const TypeRegistration<SpecialAdProgressionItemModel, Asset> progressionModelType(
    "SpecialAdProgressionItemModel", [](auto& t) {
      t.field("id", &SpecialAdProgressionItemModel::id)
          .field("maxStepCount", &SpecialAdProgressionItemModel::maxStepCount)
          .field("indexed", &SpecialAdProgressionItemModel::indexed)
          .field("levelIndexAtWhichItsUnlocked", &SpecialAdProgressionItemModel::levelIndexAtWhichItsUnlocked)
          .field("numberOfStepsToUnlock", &SpecialAdProgressionItemModel::numberOfStepsToUnlock)
          .field("manager", &SpecialAdProgressionItemModel::manager);
    });
const TypeRegistration<SpecialAdProgressionItemLevel, Behaviour> progressionLevelType(
    "SpecialAdProgressionItemLevel",
    [](auto& t) { t.field("progressionItem", &SpecialAdProgressionItemLevel::progressionItem); });

}  // namespace
}  // namespace vandoly
