// Registration of the side game's stored models.
#include "engine/core/TypeRegistry.h"
#include "game/sidegames/CarriedStackItemModel.h"
#include "game/sidegames/IdleAnimalItemModel.h"
#include "game/sidegames/IdleArcadeCustomActionItemModel.h"
#include "game/sidegames/IdleArcadeIslandItemModel.h"
#include "game/sidegames/IdleArcadeItemModelHolder.h"
#include "game/sidegames/IdleArcadePurchasedItemModel.h"
#include "game/sidegames/IdleCharacterItemModel.h"
#include "game/sidegames/IdleCustomerItemModel.h"
#include "game/sidegames/IdleCustomerManagerItemModel.h"
#include "game/sidegames/ResourceSpawnerItemModel.h"

namespace vandoly::IdleArcade {
namespace {

using engine::Asset;
using engine::Behaviour;
using engine::TypeRegistration;

// Constants in one source file are initialised from top to bottom, and here each base type stands
// above the types derived from it. Keep that order when adding a model.
const TypeRegistration<ManagedObject, Asset> managedObjectType("ManagedObject");
// `visible` is left out because it is player state: loadState takes it from the preference store,
// and only its starting value is authored.
const TypeRegistration<IdleArcadeBaseItemModel, ManagedObject> baseModelType("IdleArcadeBaseItemModel", [](auto& t) {
  t.field("id", &IdleArcadeBaseItemModel::id).field("initiallyVisible", &IdleArcadeBaseItemModel::initiallyVisible);
});
// indexGenerator is not registered either; it counts in memory only, so an instance finds its
// stored progress again only if indices are handed out in the same order.
const TypeRegistration<IdleArcadeIndexableItemModel, IdleArcadeBaseItemModel> indexableType(
    "IdleArcadeIndexableItemModel");
// Its duration and key methods are pure virtual, so this type serves purely as a base for the
// spawner, customer and animal models below.
const TypeRegistration<IdleArcadeProgressingIndexableItemModel, IdleArcadeIndexableItemModel> progressingType(
    "IdleArcadeProgressingIndexableItemModel");
// The current count comes from the preference store; the authored field is just its fallback.
const TypeRegistration<CountableItemModel, IdleArcadeBaseItemModel> countableType("CountableItemModel", [](auto& t) {
  t.field("initialCount", &CountableItemModel::initialCount);
});
const TypeRegistration<PurchasableItemModel, CountableItemModel> purchasableType("PurchasableItemModel");
const TypeRegistration<IdleArcadeIslandItemModel, PurchasableItemModel> islandType("IdleArcadeIslandItemModel");
// `type` is the key under which a carried stack finds this model, so models listed in one stack
// need distinct types.
const TypeRegistration<ResourceItemModel, IdleArcadeBaseItemModel> resourceType("ResourceItemModel", [](auto& t) {
  t.field("type", &ResourceItemModel::type).field("templateObject", &ResourceItemModel::templateObject);
});
// The carried items come from the preference store, and the lookup map is rebuilt in OnBegin,
// which leaves the model list as the only authored part.
const TypeRegistration<CarriedStackItemModel, IdleArcadeBaseItemModel> carriedStackType(
    "CarriedStackItemModel", [](auto& t) { t.field("resourceModels", &CarriedStackItemModel::resourceModels); });
const TypeRegistration<IdleCharacterItemModel, IdleArcadeBaseItemModel> characterType("IdleCharacterItemModel");
const TypeRegistration<ResourceSpawnerItemModel, IdleArcadeProgressingIndexableItemModel> spawnerType(
    "ResourceSpawnerItemModel", [](auto& t) {
      t.field("resource", &ResourceSpawnerItemModel::resource)
          .field("spawningDuration", &ResourceSpawnerItemModel::spawningDuration);
    });
const TypeRegistration<IdleCustomerItemModel, IdleArcadeProgressingIndexableItemModel> customerType(
    "IdleCustomerItemModel", [](auto& t) { t.field("walkingDuration", &IdleCustomerItemModel::walkingDuration); });
// With a happinessDuration of 100, setting happiness to 0.75 stores a start 25 seconds in the
// past, and happiness reaches 0 after 75 more seconds.
const TypeRegistration<IdleAnimalItemModel, IdleArcadeProgressingIndexableItemModel> animalType(
    "IdleAnimalItemModel", [](auto& t) {
      t.field("happinessDuration", &IdleAnimalItemModel::happinessDuration)
          .field("foodHappinessIncrease", &IdleAnimalItemModel::foodHappinessIncrease);
    });
const TypeRegistration<IdleArcadeCustomActionItemModel, IdleArcadeBaseItemModel> customActionType(
    "IdleArcadeCustomActionItemModel");
const TypeRegistration<IdleCustomerManagerItemModel, IdleArcadeBaseItemModel> customerManagerType(
    "IdleCustomerManagerItemModel");
// This one derives directly from Asset, so it has no load or save step and no visibility.
const TypeRegistration<IdleArcadePurchasedItemModel, Asset> purchasedType("IdleArcadePurchasedItemModel", [](auto& t) {
  t.field("itemId", &IdleArcadePurchasedItemModel::itemId);
});
// getModel is pure virtual, so concrete holder components have to derive from this type.
const TypeRegistration<IdleArcadeItemModelHolder, Behaviour> holderType("IdleArcadeItemModelHolder");

}  // namespace
}  // namespace vandoly::IdleArcade
