#pragma once
// Pauses (or resumes) the touches of its guide points on activation, and
// lets go of the finger they hold.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class SetGuidePointTouchPaused : public engine::Behaviour {
 public:
  std::vector<engine::Ref<GuidePoint>> guidePoints;
  bool paused = true;
  bool cancelTouches = true;

  void onActivate() override;
};

}  // namespace vandoly
