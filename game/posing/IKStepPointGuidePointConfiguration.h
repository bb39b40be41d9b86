#pragma once
// The touch-line settings of a step: on creation it chooses touch-line guide
// points and their hard ends for the step point; once the content is
// generated it tunes every guide point (side tolerance of its touch line, an
// optional progress ease, optionally no autocompletion) and hands it the
// hard ends.
#include "engine/tween/Ease.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointConfiguration : public IKStepPointConfiguration {
 public:
  bool generateTouchLines = false;
  bool avoidGoingBeyondLineStart = false;
  bool avoidGoingBeyondLineEnd = false;
  float touchLineSideMovementToleranceScale = 0.3f;
  engine::Ease progressEase = engine::Ease::Unset;  // Unset keeps each guide point's own
  bool disallowAutocompletion = false;

  void preconfigure(IKStepPoint& stepPoint) override;
  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
