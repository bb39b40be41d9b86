#pragma once
// Turns chosen guide points into touch-line points whenever the inputs are
// created: per entry, the first guide point of the entry's effector gets a
// new TouchLine on its own object in place of its touch plane (the old plane
// is destroyed), with the entry's side tolerance and hard ends.
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/ik/BipedEffector.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointGranularConfiguration : public IKStepPointConfiguration {
 public:
  static constexpr float kTouchLineMaxMovementDistancePerSecond = 10.0f;

  struct Config {
    engine::BipedEffector effectorType = engine::BipedEffector::Body;
    bool generateTouchLines = false;  // kept for content; every entry makes a touch line
    bool avoidGoingBeyondLineStart = false;
    bool avoidGoingBeyondLineEnd = false;
    float touchLineSideMovementToleranceScale = 0.3f;

    static void describe(engine::RecordBuilder<Config>& r) {
      r.field("effectorType", &Config::effectorType)
          .field("generateTouchLines", &Config::generateTouchLines)
          .field("avoidGoingBeyondLineStart", &Config::avoidGoingBeyondLineStart)
          .field("avoidGoingBeyondLineEnd", &Config::avoidGoingBeyondLineEnd)
          .field("touchLineSideMovementToleranceScale", &Config::touchLineSideMovementToleranceScale);
    }
  };

  std::vector<Config> configs;

  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
