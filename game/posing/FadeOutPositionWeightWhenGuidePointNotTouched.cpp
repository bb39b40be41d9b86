/*
 * Waits for a touch change on the level's input manager, gives the guide points two physics steps
 * to settle, then looks for the one being held. If that is a different point from last time, its
 * tweens are killed; no weight is written here. The remembered point links one touch change to the
 * next, and a lift resets it to null.
 */
#include "game/posing/FadeOutPositionWeightWhenGuidePointNotTouched.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FadeOutPositionWeightWhenGuidePointNotTouched, engine::Behaviour> registration(
    "FadeOutPositionWeightWhenGuidePointNotTouched",
    [](auto& t) { t.field("guidePoints", &FadeOutPositionWeightWhenGuidePointNotTouched::guidePoints); });

}  // namespace

void FadeOutPositionWeightWhenGuidePointNotTouched::onStart() {
  // A list given by content is kept as it is; the search below the object runs just for an empty
  // one.
  if (!guidePoints.empty()) return;
  std::vector<IKGuidePoint*> found;
  TransformUtils::findAll<IKGuidePoint>(transform(), found, kGuidePointSearchDepth);
  guidePoints.assign(found.begin(), found.end());
}

void FadeOutPositionWeightWhenGuidePointNotTouched::onActivate() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  if (InputManager* input = level ? level->inputManager.get() : nullptr)
    input->touchToggleListeners.add(this, &FadeOutPositionWeightWhenGuidePointNotTouched::handleTouchToggled);
}

void FadeOutPositionWeightWhenGuidePointNotTouched::onDeactivate() {
  if (InputManager* input = level ? level->inputManager.get() : nullptr)
    input->touchToggleListeners.remove(this, &FadeOutPositionWeightWhenGuidePointNotTouched::handleTouchToggled);
}

void FadeOutPositionWeightWhenGuidePointNotTouched::handleTouchToggled(bool) {
  // The down or up flag is ignored because both need the search: a lift finds no held point and
  // clears the memory, so taking the same point again stops its tweens again.
  startRoutine(findTouchedAfterPhysics());
}

// The points take the touch through the planes and the arbitration, which
// settle over the next physics steps.
engine::Routine FadeOutPositionWeightWhenGuidePointNotTouched::findTouchedAfterPhysics() {
  co_await engine::nextFixedStep();
  co_await engine::nextFixedStep();
  IKGuidePoint* touched = nullptr;
  for (const auto& point : guidePoints)
    if (point && point->isTouchDown) {
      touched = point.get();
      break;
    }
  if (touched == touchedGuidePoint.get()) co_return;
  touchedGuidePoint = touched;
  if (touched) engine::Tweens::kill(touched);
}

}  // namespace vandoly
