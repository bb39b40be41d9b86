#pragma once
// Shows an authored object again whenever the step point is reset.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class EnableObjectOnCleanupIKStepPointConfiguration : public IKStepPointConfiguration {
 public:
  engine::Ref<engine::SceneObject> toEnable;

  void cleanup(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
