#pragma once
// Returns its IK guide points to their initialised, not completed state
// whenever it is activated.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class IKGuidePoint;

class ResetIKGuidePoints : public engine::Behaviour {
 public:
  std::vector<engine::Ref<IKGuidePoint>> guidePoints;

  void onActivate() override;
};

}  // namespace vandoly
