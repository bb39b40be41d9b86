#pragma once
// Activates toEnable when every condition object is active by its own switch.
#include "game/components/SceneObjectsCondition.h"

namespace vandoly {

class EnableIfSceneObjectsEnabled : public SceneObjectsCondition {
 public:
  EnableIfSceneObjectsEnabled() : SceneObjectsCondition(true) {}
};

}  // namespace vandoly
