#pragma once
// The chasing point of the runner: no snapper, the chase keeps every axis,
// and a resumed touch leaves the target where it was.
#include "game/posing/ChaseTouchGuidePoint.h"

namespace vandoly {

class LeftRightRunnerGuidePoint : public ChaseTouchGuidePoint {
 protected:
  bool chaseRespectsIgnoredAxes() const override { return false; }
  bool resumeResetsTarget() const override { return false; }
};

}  // namespace vandoly
