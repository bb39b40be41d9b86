/*
 * Turns the playhead's time into a blend ratio and hands it to the camera rig. tryActivate() asks
 * getActiveRatio() and calls fade() when the ratio has changed. The last ratio is kept between
 * calls to tell this.
 */
#include "game/timeline/CameraStepPoint.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/feedback/CameraUtils.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

using P = CameraStepPoint;
const engine::TypeRegistration<P, StepPoint> registration("CameraStepPoint", [](auto& t) {
  t.field("cameraDefinition", &P::cameraDefinition);
});

}  // namespace

void CameraStepPoint::onStart() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  if (!cameraDefinition) cameraDefinition = getComponent<CameraMultiTargetDefinition>();
  // The cap only lowers the smoothing: 0.2 becomes 0.075, 0.05 stays.
  if (cameraDefinition && isRemoteSwitchOn(&FeatureFlagsV2::quickCamera))
    cameraDefinition->moveSmoothTime = std::min(cameraDefinition->moveSmoothTime, kQuickCameraSmoothing);
}

float CameraStepPoint::getActiveRatio(float globalTime) {
  const float start = getStepGlobalTimeStart();
  const float end = getStepGlobalTime();
  // With a lead-up from 2 to 4, time 3 gives 0.5. Equal times would divide by zero.
  if (start <= globalTime && globalTime <= end) return end > start ? (globalTime - start) / (end - start) : -1.0f;
  // The strict comparison with the next start hands over at that very moment, when the next
  // point's ratio is 0.
  if (globalTime > end && (!next || globalTime < next->getStepGlobalTimeStart())) return 1.0f;
  return -1.0f;
}

bool CameraStepPoint::tryActivate(float globalTime) {
  const float ratio = getActiveRatio(globalTime);
  if (ratio < 0.0f) {
    // Forgetting the ratio lets a playhead that comes back fade again, even at the same ratio.
    lastActivatedRatio = -1.0f;
  } else if (!engine::math::approximately(ratio, lastActivatedRatio)) {
    lastActivatedRatio = ratio;
    fade(ratio);
  }
  return false;
}

void CameraStepPoint::fade(float ratio) {
  if (!cameraDefinition) return;
  // A blend needs a preset to come from; without one, this preset is applied whole.
  if (leadUpDuration == 0.0f || !prev || !prev->cameraDefinition)
    cameraDefinition->assignToCamera();
  else
    CameraUtils::blendCamera(ratio, *prev->cameraDefinition, *cameraDefinition);
}

}  // namespace vandoly
