#pragma once
// The stack the character carries: the kinds it can hold and what it holds,
// bottom first ("idlearcade:carriedstack:" + id holds the count, the items
// go under "idlearcade:carriedstack:rsrc" + i, shared by every stack).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sidegames/IdleArcadeBaseItemModel.h"
#include "game/sidegames/ResourceItemModel.h"
#include "game/sidegames/ResourceType.h"

namespace vandoly::IdleArcade {

class CarriedStackItemModel : public IdleArcadeBaseItemModel {
 public:
  std::vector<engine::Ref<ResourceItemModel>> resourceModels;
  std::vector<ResourceType> resources;
  std::map<ResourceType, engine::Ref<ResourceItemModel>> resourceModelsMap;

  void OnBegin() override;
  void loadState() override;
  void saveState() override;

  // Throws std::out_of_range for a type none of `resourceModels` has.
  ResourceItemModel& getResourceModel(ResourceType type) const;
  const std::vector<ResourceType>& getResources() const { return resources; }
  void setResources(const std::vector<ResourceType>& list);
  std::string getCountKey() const { return "idlearcade:carriedstack:" + id; }
  static std::string getResourceKey() { return "idlearcade:carriedstack:rsrc"; }
};

}  // namespace vandoly::IdleArcade
