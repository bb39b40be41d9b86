#pragma once
// Every frame gives `follower` the own active switch of `leader`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class SyncSceneObjectEnabledState : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> leader;
  engine::Ref<engine::SceneObject> follower;

  void onUpdate() override {
    if (leader && follower && follower->activeSelf() != leader->activeSelf()) follower->setActive(leader->activeSelf());
  }
};

}  // namespace vandoly
