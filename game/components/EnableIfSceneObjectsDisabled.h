#pragma once
// Activates toEnable when every condition object is inactive by its own switch.
#include "game/components/SceneObjectsCondition.h"

namespace vandoly {

class EnableIfSceneObjectsDisabled : public SceneObjectsCondition {
 public:
  EnableIfSceneObjectsDisabled() : SceneObjectsCondition(false) {}
};

}  // namespace vandoly
