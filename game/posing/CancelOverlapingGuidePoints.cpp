/*
 * Listens to the level's touch toggles while active and, after a touch-down, hands the collected
 * guide points to the arbitration that picks one. The level is looked up on activation and kept,
 * so deactivation unsubscribes from the level it subscribed to.
 */
#include "game/posing/CancelOverlapingGuidePoints.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/posing/TouchArbitration.h"
#include "game/timeline/PlayerCharacter.h"  // completes the player reference of the step level
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CancelOverlapingGuidePoints, engine::Behaviour> registration(
    "CancelOverlapingGuidePoints", [](auto&) {});

constexpr int kGuidePointDepth = 10;

// Covers a missing level and a level without an input manager alike; in both cases no listener is
// added or removed.
InputManager* touchSourceOf(StepRunnerLevel* level) { return level ? level->inputManager.get() : nullptr; }

}  // namespace

void CancelOverlapingGuidePoints::onActivate() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  if (InputManager* input = touchSourceOf(level.get()))
    input->touchToggleListeners.add(this, &CancelOverlapingGuidePoints::handleTouchDown);
}

void CancelOverlapingGuidePoints::onStart() {
  // Gathered once, so points added below this object afterwards take no part.
  std::vector<GuidePoint*> found;
  TransformUtils::findAll<GuidePoint>(transform(), found, kGuidePointDepth);
  guidePoints.assign(found.begin(), found.end());
}

void CancelOverlapingGuidePoints::onDeactivate() {
  if (InputManager* input = touchSourceOf(level.get()))
    input->touchToggleListeners.remove(this, &CancelOverlapingGuidePoints::handleTouchDown);
}

void CancelOverlapingGuidePoints::handleTouchDown(bool touchDown) {
  // Lifting the finger needs no arbitration, so only touch-downs start the routine.
  if (touchDown) startRoutine(doCancelTouchesOverlapingGuides());
}

engine::Routine CancelOverlapingGuidePoints::doCancelTouchesOverlapingGuides() {
  // Waiting lets the other listeners of the same toggle finish before the points are compared.
  co_await engine::nextFixedStep();
  TouchArbitration::keepNearest(guidePoints);
}

}  // namespace vandoly
