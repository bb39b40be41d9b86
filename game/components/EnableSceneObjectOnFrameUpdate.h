#pragma once
// On each activation waits frameCountToWait frames, physics steps or
// frame ends (by `type`), then activates every object of `objects`; with
// AfterAnimation it acts in its next late update instead. A count of 0 or
// less acts at once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/components/FrameUpdateType.h"

namespace vandoly {

class EnableSceneObjectOnFrameUpdate : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;
  FrameUpdateType type = FrameUpdateType::EveryFrame;
  int frameCountToWait = 1;
  std::string notes;  // for the level designer; never read

  void onActivate() override;
  void onLateUpdate() override;

 private:
  void act();
  bool pending_ = false;
};

}  // namespace vandoly
