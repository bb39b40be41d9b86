#include "game/timeline/IKGameplayCapability.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {
constexpr int kStepPointSearchDepth = 10;
}  // namespace

void IKGameplayCapability::setCapabilityEnabled(bool b) {
  // With the slow-motion mode on, the IK updater stays as the level left it.
  if (!isRemoteSwitchOn(&FeatureFlagsV2::slowMo)) setUpdaterObjectActive(b);
  if (StepRunnerLevel* owner = level()) {
    std::vector<IKStepPoint*> points;
    TransformUtils::findAll<IKStepPoint>(owner->transform(), points, kStepPointSearchDepth, true);
    for (IKStepPoint* point : points) point->object().setActive(b);
  }
  claimPlayer(b);
}

}  // namespace vandoly
