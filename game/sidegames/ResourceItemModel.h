#pragma once
// One kind of item: its type and the template of its scene object.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/sidegames/IdleArcadeBaseItemModel.h"
#include "game/sidegames/ResourceType.h"

namespace vandoly::IdleArcade {

class ResourceItemModel : public IdleArcadeBaseItemModel {
 public:
  ResourceType type = ResourceType::Money;
  engine::Ref<engine::SceneObject> templateObject;
};

}  // namespace vandoly::IdleArcade
