#pragma once
// The base of every level pack: a long-lived component of the game scene
// that owns a private instance of the pack's level list and three stored
// flags under keys made from `name`: "<name>ExclamationMark" (int 1/0),
// "<name>EverShowedExclamationMark" and "<name>AllowShowingInStore" (bools;
// the value set in the editor is the default, a stored 0 wins). Every save
// flushes the preference store.
//
// Packs never load a level themselves: they hand a definition of their own
// list (or none, for the next main level) to GameManager.transitionToNextLevel,
// and their customisation marks each new level instance as special and gives
// it the pack's completion and restart interceptors.
//
// `allManagers` holds every manager activated so far, once each and by weak
// reference: a destroyed manager (a reloaded game scene) is skipped and
// dropped, so lookups find the live ones.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/ui/UIStore.h"

namespace vandoly {

class Level;
class LevelDefinition;
class LevelDefinitionList;
class SpecialAdProgressionItemModel;
class SpecialLevelDefinition;

class SpecialLevelPackManager : public engine::Behaviour {
 public:
  inline static std::vector<engine::Ref<SpecialLevelPackManager>> allManagers;

  // ---- editor-set fields ----
  std::string name;
  engine::Ref<LevelDefinitionList> levelDefinitionList;  // replaced by a private instance at initialisation
  UIStore::LevelPackSelection storeSelection = UIStore::LevelPackSelection::VIP;
  QuorrelAdManager::RewardAdPlacement rewardAdPlacement = QuorrelAdManager::RewardAdPlacement::VIPLevel;
  bool showAdWhenAdvancingLevel = true;
  bool allowShowingInStore = true;  // stored; this value is the default
  bool goToStoreOnCompletion = false;

  // ---- run-time state ----
  std::string everShowedExclamationMarkNotificationPrefKey;
  std::string exclamationMarkNotificationPrefKey;
  std::string allowShowingInStorePrefKey;
  std::vector<engine::Ref<SpecialLevelDefinition>> definitions;  // list position i is pack level i
  bool exclamationMark = false;
  bool everShowedExclamationMark = false;

  // The first live manager, in activation order, of `selection`.
  static SpecialLevelPackManager* getLevelPackManager(UIStore::LevelPackSelection selection);

  void onActivate() override;
  void onStart() override { initialize(); }

  virtual void initialize();
  virtual void initializeDefinitions() {}
  virtual void loadState();
  virtual void saveState();

  void addExclamationMark();
  void clearExclamationMark();
  void markAllowShowingInStore();
  void handleAdvertiseLevel(SpecialAdProgressionItemModel& model);
  bool doesRewardExist(int rewardIndex) const { return rewardIndex < static_cast<int>(definitions.size()); }
  void loadLevel(SpecialAdProgressionItemModel& model);

 protected:
  // Marks a new instance as this pack's level.
  void markAsPackLevel(Level& instance);
  // The restart interceptor of `definition`: it reloads that definition.
  std::function<void()> restartHandler(SpecialLevelDefinition& definition);
  // Opens the store on this pack.
  void openStore();
  // Back to the main sequence.
  static void returnToMainSequence();
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::QuorrelAdManager::RewardAdPlacement> {
  using E = vandoly::QuorrelAdManager::RewardAdPlacement;
  static constexpr std::array<std::pair<const char*, E>, 10> names{{{"VIPLevel", E::VIPLevel},
                                                                    {"VIPProgression", E::VIPProgression},
                                                                    {"SkipLevel", E::SkipLevel},
                                                                    {"GemMiniGame", E::GemMiniGame},
                                                                    {"GemStory", E::GemStory},
                                                                    {"Story", E::Story},
                                                                    {"CatPack", E::CatPack},
                                                                    {"DogPack", E::DogPack},
                                                                    {"GoatPack", E::GoatPack},
                                                                    {"DinoPack", E::DinoPack}}};
};
}  // namespace engine
