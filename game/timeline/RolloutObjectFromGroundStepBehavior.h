#pragma once
// Shows an object when its step point goes on and raises it into place from
// `fromDelta` away over one second.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class RolloutObjectFromGroundStepBehavior : public CustomStepBehavior {
 public:
  static constexpr float kRolloutDuration = 1.0f;  // seconds

  engine::Ref<engine::SceneObject> obj;
  engine::Vec3 fromDelta{0.0f, 0.0f, 0.0f};

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly
