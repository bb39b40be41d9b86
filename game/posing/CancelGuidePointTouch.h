#pragma once
// Makes a guide point let go of the finger when activated.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class CancelGuidePointTouch : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;

  void onActivate() override;
};

}  // namespace vandoly
