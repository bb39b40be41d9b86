#pragma once
// Holds while `obj` and every additional object are active in the hierarchy
// (all inactive with `reverse`). A missing object fails it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/ConditionProgressProvider.h"

namespace vandoly {

class ActiveSceneObjectConditionProgressProvider : public ConditionProgressProvider {
 public:
  engine::Ref<engine::SceneObject> obj;
  bool reverse = false;
  std::vector<engine::Ref<engine::SceneObject>> additionalSceneObjects;

  bool evaluateProgressCondition() override;
};

}  // namespace vandoly
