/*
 * Tests obj and then the additional objects with one shared predicate; an empty additional list
 * passes, leaving the result to obj alone.
 */
#include "game/timeline/ActiveSceneObjectConditionProgressProvider.h"

#include <algorithm>

namespace vandoly {

bool ActiveSceneObjectConditionProgressProvider::evaluateProgressCondition() {
  const auto wanted = [this](const engine::Ref<engine::SceneObject>& o) {
    return o && o->activeInHierarchy() != reverse;
  };
  return wanted(obj) && std::all_of(additionalSceneObjects.begin(), additionalSceneObjects.end(), wanted);
}

}  // namespace vandoly
