/*
 * Keeps the carried stack in step with the preference store: loading rebuilds the list from a
 * count and one entry per item, and replacing the list saves it at once. Activation also indexes
 * the resource models by type, which getResourceModel relies on.
 */
#include "game/sidegames/CarriedStackItemModel.h"

#include <stdexcept>

#include "engine/services/PreferenceStore.h"

namespace vandoly::IdleArcade {

void CarriedStackItemModel::OnBegin() {
  // The base call runs this class's loadState before the map exists, so loadState must not look up
  // resource models.
  IdleArcadeBaseItemModel::OnBegin();
  resourceModelsMap.clear();
  // Null entries are skipped; of two models with one type, the later wins.
  for (const auto& model : resourceModels)
    if (model) resourceModelsMap[model->type] = model;
}

void CarriedStackItemModel::loadState() {
  IdleArcadeBaseItemModel::loadState();
  resources.clear();
  const int n = engine::Preferences::getInt(getCountKey(), 0);
  for (int i = 0; i < n; ++i) {
    const int type = engine::Preferences::getInt(getResourceKey() + std::to_string(i), -1);
    // A missing entry reads as -1 and is dropped, so the list can come out shorter than the stored
    // count.
    if (type >= 0) resources.push_back(static_cast<ResourceType>(type));
  }
}

void CarriedStackItemModel::saveState() {
  IdleArcadeBaseItemModel::saveState();
  // The count bounds what loadState reads: after saving three items and then one, only index 0 is
  // read back.
  engine::Preferences::setInt(getCountKey(), static_cast<int>(resources.size()));
  for (size_t i = 0; i < resources.size(); ++i)
    engine::Preferences::setInt(getResourceKey() + std::to_string(i), static_cast<int>(resources[i]));
}

ResourceItemModel& CarriedStackItemModel::getResourceModel(ResourceType type) const {
  ResourceItemModel* model = resourceModelsMap.at(type).get();
  // A dead reference raises the same exception type as an unknown type, so callers handle a single
  // failure.
  if (!model) throw std::out_of_range("CarriedStackItemModel \"" + id + "\": its resource model is gone");
  return *model;
}

void CarriedStackItemModel::setResources(const std::vector<ResourceType>& list) {
  resources = list;
  saveState();
}

}  // namespace vandoly::IdleArcade
