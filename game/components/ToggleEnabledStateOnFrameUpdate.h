#pragma once
// On each activation sets `obj` active to initialEnabledState at once, then
// after frameCountToWait frames, physics steps or frame ends (by `type`) to
// the opposite; with AfterAnimation in its next late update instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/components/FrameUpdateType.h"

namespace vandoly {

class ToggleEnabledStateOnFrameUpdate : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> obj;
  FrameUpdateType type = FrameUpdateType::EveryFrame;
  int frameCountToWait = 1;
  bool initialEnabledState = false;

  void onActivate() override;
  void onLateUpdate() override;

 private:
  void act();
  bool pending_ = false;
};

}  // namespace vandoly
