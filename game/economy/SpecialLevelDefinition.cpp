#include "game/economy/SpecialLevelDefinition.h"

#include "game/economy/SpecialLevel.h"

namespace vandoly {

void SpecialLevelDefinition::handleLevelInstanceCreated(Level& instance) {
  if (auto* special = instance.object().getComponent<SpecialLevel>()) {
    special->model = model;
    special->definition = this;
  }
  LevelDefinition::handleLevelInstanceCreated(instance);
}

}  // namespace vandoly
