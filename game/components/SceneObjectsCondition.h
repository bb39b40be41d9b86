#pragma once
// Activates toEnable when every object of conditionSceneObjects has its own
// switch in the wanted state (parents are not considered; an empty list
// passes): on each activation, at the end of the frame for the first one
// with waitForEndOfFrame, and every frame with checkInUpdate. The shared
// part of EnableIfSceneObjectsEnabled and EnableIfSceneObjectsDisabled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SceneObjectsCondition : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> conditionSceneObjects;
  engine::Ref<engine::SceneObject> toEnable;
  bool waitForEndOfFrame = false;  // cleared by the first wait
  bool checkInUpdate = false;

  void onActivate() override { startRoutine(checkOnActivation()); }
  void onUpdate() override;
  void check();

 protected:
  explicit SceneObjectsCondition(bool wantActive) : wantActive_(wantActive) {}

 private:
  engine::Routine checkOnActivation();
  bool wantActive_;
};

}  // namespace vandoly
