#pragma once
// A crop field: what grows and how long it takes from sowing to ripe.
#include <string>

#include "engine/core/Ref.h"
#include "game/sidegames/IdleArcadeProgressingIndexableItemModel.h"
#include "game/sidegames/ResourceItemModel.h"

namespace vandoly::IdleArcade {

class ResourceSpawnerItemModel : public IdleArcadeProgressingIndexableItemModel {
 public:
  engine::Ref<ResourceItemModel> resource;
  float spawningDuration = 0.0f;  // seconds
  float getProgressingDuration() const override { return spawningDuration; }
  std::string getProgressKey() const override { return "idlearcade:rsrcspawner:" + id; }

  float getSpawningProgress(int index) const { return getProgress(index); }
  void setSpawningProgress(int index, float p) { setProgress(index, p); }
};

}  // namespace vandoly::IdleArcade
