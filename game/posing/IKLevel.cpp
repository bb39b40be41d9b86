/*
 * Runs a posing level on three kinds of event. Creation gathers guide points and solvers from the
 * hierarchy and subscribes to touches; a cut scene that activates rebuilds the guide point list,
 * which arbitration reads one physics step after a touch-down; the finish informs the HUD, then
 * the completion actions, then at most one receiver of the completion. guidePoints is replaced as
 * a whole at each collection, so a reference to one of its elements must not be kept across a
 * refresh.
 */
#include "game/posing/IKLevel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/SetCameraColor.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompletionAction.h"
#include "game/flow/LevelCompletionHandler.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/posing/TouchArbitration.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/CutScene.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKLevel, Level> registration("IKLevel", [](auto& t) {
  t.field("cancelOverlappingGuide", &IKLevel::cancelOverlappingGuide)
      .field("transitioningToFinish", &IKLevel::transitioningToFinish)
      .operation("setCancelOverlappingTouches", &IKLevel::setCancelOverlappingTouches)
      .operation("setTransitioningToFinish", &IKLevel::setTransitioningToFinish)
      .operation("updateGuidePoints", &IKLevel::updateGuidePoints);
});

constexpr int kHudRefreshSearchDepth = 2;
constexpr int kHudFinishSearchDepth = 3;
constexpr int kCreationSearchDepth = 10;
constexpr int kRefreshSearchDepth = 15;
constexpr int kIkSearchDepth = 8;
constexpr float kCameraColorDuration = 0.5f;  // seconds

bool offsetToGuidePoint() {
  const FeatureFlagsV2* flags = FeatureFlagsV2::Instance.get();
  return flags && flags->offsetTouchScreenPosToGuidePoint.enabled();
}

}  // namespace

void IKLevel::onCreate() {
  Level::onCreate();
  if (inputManager) inputManager->touchToggleListeners.add(this, &IKLevel::handleTouchDown);
  collectGuidePoints(kCreationSearchDepth);
  std::vector<engine::BipedIK*> solvers;
  TransformUtils::findAll<engine::BipedIK>(transform(), solvers, kIkSearchDepth);
  for (engine::BipedIK* ik : solvers) {
    // The weight is read for the routine before the next line zeroes it; in the other order the
    // routine would restore 0 and the solver would stay off. A weight of 0.8 goes to 0 and is back
    // at 0.8 two frames later.
    startRoutine(doSetIkPositionWeight(ik, ik->positionWeight()));
    ik->setPositionWeight(0.0f);
  }
}

void IKLevel::onStart() {
  // Searches again when creation found no guide point, which picks up points added between
  // creation and start.
  if (guidePoints.empty()) collectGuidePoints(kCreationSearchDepth);
  tweenCameraToDefaultColor();
}

// A level with its own enabled colour setter keeps that colour.
void IKLevel::tweenCameraToDefaultColor() {
  for (const SetCameraColor* own : object().getComponents<SetCameraColor>())
    if (own->enabled()) return;
  // A black default colour leaves the camera's background as it is.
  const GameManager* manager = GameManager::Instance.get();
  engine::Camera* camera = engine::Camera::main();
  if (manager && camera && manager->defaultCameraColor != engine::Color::black)
    engine::RenderTweens::backgroundColor(*camera, manager->defaultCameraColor, kCameraColorDuration);
}

void IKLevel::collectGuidePoints(int depth) {
  std::vector<GuidePoint*> found;
  TransformUtils::findAll<GuidePoint>(transform(), found, depth);
  guidePoints.assign(found.begin(), found.end());
}

void IKLevel::updateGuidePoints() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudRefreshSearchDepth)) hud->updateGuidePoints(*this);
  collectGuidePoints(kRefreshSearchDepth);
}

void IKLevel::handleCutSceneEnabled(CutScene& cutScene) {
  currentCutScene = &cutScene;
  updateGuidePoints();
}

void IKLevel::setTransitioningToFinish(bool b) {
  transitioningToFinish = b;
  // isFinished() answers true as soon as the flag is set. A level that has already finished does
  // not tell the HUD from here, and clearing the flag sends it nothing.
  if (!b || finished) return;
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudFinishSearchDepth)) hud->handleLevelFinished();
}

void IKLevel::handleTouchDown(bool touchDown) {
  if (touchDown && cancelOverlappingGuide) startRoutine(doCancelTouchesOverlapingGuides());
}

engine::Routine IKLevel::doCancelTouchesOverlapingGuides() {
  co_await engine::nextFixedStep();
  // There may be no winner; the offset also needs the winner's touch plane, its control point and
  // the feature flag.
  GuidePoint* best = TouchArbitration::keepNearest(guidePoints);
  if (best && best->touchPlane && best->controlPoint && offsetToGuidePoint())
    best->touchPlane->setOffset(*best->controlPoint);
}

engine::Routine IKLevel::doSetIkPositionWeight(engine::Ref<engine::BipedIK> ik, float weight) {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  // The solver may be destroyed during the two frames, so the Ref is tested before use.
  if (ik) ik->setPositionWeight(weight);
}

void IKLevel::handleFinished() {
  // The HUD and the completion actions hear of a failure as well as a success; the split comes
  // after them.
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudFinishSearchDepth)) hud->handleLevelFinished();
  for (LevelCompletionAction* action : object().getComponents<LevelCompletionAction>())
    action->handleLevelFinished(*this);
  // A failure is reported by the level itself, never as a completion.
  if (finishedWithFailure) return;
  // A handler on the level takes the completion even when completionLeftToCutScene is set; without
  // a handler, that flag holds back the request to GameManager.
  if (auto* handler = object().getComponent<LevelCompletionHandler>()) handler->handleCompletion(*this);
  // A completion cut scene asks for completion itself once its celebration is over.
  else if (!completionLeftToCutScene && GameManager::Instance) GameManager::Instance->handleLevelComplete(true);
}

}  // namespace vandoly
