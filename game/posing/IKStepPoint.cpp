/*
 * Runs a step in which the player drags a character's effectors from the animated pose toward a
 * target. Guide points are made ahead during the lead-up; the first touch then runs createSliders,
 * whose routine rebuilds the touch planes, moves the points onto their bones and fades the IK in.
 * Progress comes from the provider, completion from the guide points' autocompletion flags, and
 * deactivation fades the IK out and schedules a reset. Since routines and delayed calls can
 * outlast an attempt, resetCount_ and activationCount_ tell them whether it is still the one they
 * began in.
 */
#include "game/posing/IKStepPoint.h"

#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKStepGuidePointOrientToCameraConfiguration.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKGuidePointTouchPlaneFacingScreenConfigurator.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/IKStepPointConfiguration.h"
#include "game/posing/IKUtils.h"
#include "game/posing/SwipeDetector.h"
#include "game/posing/TouchPlane.h"
#include "game/sidegames/CasualLevel.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/ProgressCondition.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPoint, DraggableStepPoint> registration("IKStepPoint", [](auto& t) {
  t.field("fadeOutDuration", &IKStepPoint::fadeOutDuration)
      .field("rotatePlanes", &IKStepPoint::rotatePlanes)
      .field("waitForAutocompletionToAdvance", &IKStepPoint::waitForAutocompletionToAdvance)
      .field("avoidAnimationProgression", &IKStepPoint::avoidAnimationProgression)
      .field("overrideTypes", &IKStepPoint::overrideTypes)
      .field("abOverrideTypes", &IKStepPoint::abOverrideTypes)
      .field("parkourOverrideTypes", &IKStepPoint::parkourOverrideTypes)
      .field("generateTouchLines", &IKStepPoint::generateTouchLines)
      .field("avoidGoingBeyondLineStart", &IKStepPoint::avoidGoingBeyondLineStart)
      .field("avoidGoingBeyondLineEnd", &IKStepPoint::avoidGoingBeyondLineEnd)
      .field("pauseCameraWhenActive", &IKStepPoint::pauseCameraWhenActive)
      .field("enableOnlyWhenGameplayIkOnly", &IKStepPoint::enableOnlyWhenGameplayIkOnly)
      .field("associatedEnemies", &IKStepPoint::associatedEnemies)
      .field("ratioToShowGuidePoints", &IKStepPoint::ratioToShowGuidePoints)
      .field("requireAllCompletedToAdvance", &IKStepPoint::requireAllCompletedToAdvance)
      .field("forceResetWasActive", &IKStepPoint::forceResetWasActive)
      .field("autocompletionCondition", &IKStepPoint::autocompletionCondition)
      .operation("forceDeactivate", &IKStepPoint::forceDeactivate)
      .operation("createGuidePointContainer", &IKStepPoint::createGuidePointContainer)
      .operation("handleSwipeDetected", &IKStepPoint::handleSwipeDetected);
});

const engine::Vec3 kRotatedPlanesOffset{90.0f, -90.0f, 0.0f};

bool contains(const std::vector<engine::BipedEffector>& list, engine::BipedEffector e) {
  return std::ranges::find(list, e) != list.end();
}

// The bone of a muscle belongs to a guide point's effector when it is that
// bone, lies above it or below it.
bool related(const engine::Transform* a, const engine::Transform* b) {
  return a && b && (a == b || TransformUtils::isParent(a, b) || TransformUtils::isParent(b, a));
}

}  // namespace

// The solver is looked up through the sequence's animator and then cached until the next
// activation clears it. The result is null while the step, sequence, animator or component is
// missing, so callers test it.
engine::BipedIK* IKStepPoint::solver() {
  if (!ik && step && step->sequence)
    if (engine::Animator* animator = step->sequence->getAnimator()) ik = animator->getComponent<engine::BipedIK>();
  return ik.get();
}

void IKStepPoint::forEachConfiguration(bool includeDisabled,
                                       const std::function<void(IKStepPointConfiguration&)>& hook) {
  // The list is gathered before the first hook runs, so a configuration added by a hook is not
  // visited in the same pass.
  std::vector<IKStepPointConfiguration*> configurations;
  object().getComponents<IKStepPointConfiguration>(configurations);
  for (IKStepPointConfiguration* c : configurations)
    if (includeDisabled || c->enabled()) hook(*c);
}

// ---- creation and start ----

void IKStepPoint::onCreate() {
  DraggableStepPoint::onCreate();
  // Merged at creation because onStart already tests the size of abOverrideTypes. Duplicates are
  // left out: {A, B} with {B, C} gives {A, B, C}.
  if (isRemoteSwitchOn(&FeatureFlagsV2::moreLimbsOnParkour))
    for (engine::BipedEffector e : parkourOverrideTypes)
      if (!contains(abOverrideTypes, e)) abOverrideTypes.push_back(e);
  // With no FeatureFlagsV2 instance the object is left as it is; it is switched off only when the
  // flags exist and forceAutoplayWithIk is not on.
  if (enableOnlyWhenGameplayIkOnly && FeatureFlagsV2::Instance && !isRemoteSwitchOn(&FeatureFlagsV2::forceAutoplayWithIk))
    object().setActive(false);
  // Kept for reset(), because doCreateSliders overwrites sliderStepTime on each attempt.
  originalSliderStepTime = sliderStepTime;
  // Disabled configurations take part in this pass; configure, postconfigure and cleanup skip
  // them.
  forEachConfiguration(true, [this](IKStepPointConfiguration& c) { c.preconfigure(*this); });
}

void IKStepPoint::onStart() {
  DraggableStepPoint::onStart();
  if (isRemoteSwitchOn(&FeatureFlagsV2::orientToCamera) && abOverrideTypes.size() > 1) {
    auto* orient = getComponent<IKStepGuidePointOrientToCameraConfiguration>();
    // A component added here comes too late for the preconfigure pass in onCreate and joins in
    // from configure on.
    if (!orient) orient = object().addComponent<IKStepGuidePointOrientToCameraConfiguration>();
    for (engine::BipedEffector e : orient->effectorTypes)
      if (!contains(abOverrideTypes, e)) abOverrideTypes.push_back(e);
  }
  if (!abOverrideTypes.empty() && isRemoteSwitchOn(&FeatureFlagsV2::moreGuidePoints)) {
    generateTouchLines = false;
    // The minimum only caps a long fade; a shorter one set on the step stays.
    fadeOutDuration = std::min(fadeOutDuration, kDefaultFadeOutDuration);
  }
  if (TransformUtils::findParent<CasualLevel>(&transform(), true)) requireAllCompletedToAdvance = true;
}

// ---- the lead-up and the pre-creation ----

float IKStepPoint::modifyTime(float globalTime, float deltaTime) {
  const float t = DraggableStepPoint::modifyTime(globalTime, deltaTime);
  const float start = getStepGlobalTimeStart();
  const float leadUp = getStepSlidingGlobalTimeStart() - start;
  // With start 10, sliding start 12 and ratio 0.5, this turns true once t passes 11. Without a
  // lead-up the division is skipped and any time after the start counts.
  const bool past = leadUp > 0.0f ? (t - start) / leadUp > ratioToShowGuidePoints : t > start;
  if (past) preCreateSliders();
  return t;
}

bool IKStepPoint::preCreateSliders() {
  // modifyTime asks again on every call past the ratio and createSliders asks once more, so these
  // flags keep it to one routine until reset() clears them.
  if (slidersPreCreated || sliderPreCreationInProgress) return false;
  sliderPreCreationInProgress = true;
  startRoutine(doPreCreateSliders());
  return true;
}

void IKStepPoint::createGuidePointContainer() { startRoutine(doCreateGuidePointContainer()); }

engine::Routine IKStepPoint::doCreateGuidePointContainer() {
  // A container that is already there is kept, and configure does not run on it a second time.
  if (guidePointsContainer || !step) co_return;
  // Held as a ref because the step can go away or be replaced during the wait below; the flag is
  // then cleared on the same step that had it set, if that still exists.
  engine::Ref<Step> owner = step;
  owner->avoidNotifyingTimelineChange = true;
  const bool more = isRemoteSwitchOn(&FeatureFlagsV2::moreGuidePoints);
  co_await owner->doAddIKStepPoint(this, true, more && !abOverrideTypes.empty() ? abOverrideTypes : overrideTypes);
  std::vector<IKGuidePoint*> found;
  TransformUtils::findAll<IKGuidePoint>(transform(), found, kSearchDepth, true);
  guidePoints.assign(found.begin(), found.end());
  if (more)
    for (IKGuidePoint* point : found)
      if (point->effectorType != engine::BipedEffector::Body) point->pullBodyDragRatio = kMoreGuidePointsPullBodyDragRatio;
  forEachConfiguration(false, [this](IKStepPointConfiguration& c) { c.configure(*this); });
  if (owner) owner->avoidNotifyingTimelineChange = false;
}

void IKStepPoint::takeProgressProvider() {
  std::vector<ProgressProvider*> providers;
  TransformUtils::findAll<ProgressProvider>(transform(), providers, kSearchDepth, true);
  progressProvider = providers.empty() ? nullptr : providers.front();
  // The first provider found wins unless it is disabled and an enabled one follows. If none is
  // enabled, the first one stays.
  if (progressProvider && !progressProvider->enabled())
    for (ProgressProvider* p : providers)
      if (p->enabled()) {
        progressProvider = p;
        break;
      }
}

void IKStepPoint::collectActiveGuidePoints() {
  std::vector<IKGuidePoint*> found;
  TransformUtils::findAll<IKGuidePoint>(transform(), found, kSearchDepth);
  guidePoints.assign(found.begin(), found.end());
}

// A reused container keeps the detector of its first pass.
void IKStepPoint::addSwipeDetector(IKGuidePoint& only) {
  auto* detector = guidePointsContainer->getComponent<SwipeDetector>();
  if (!detector) detector = guidePointsContainer->addComponent<SwipeDetector>();
  detector->touchPlane = only.touchPlane;
  // Cleared before adding, so a reused detector calls handleSwipeDetected once per swipe and not
  // once for each earlier pass.
  detector->listeners.clear();
  detector->listeners.add(this, &IKStepPoint::handleSwipeDetected);
  detector->advanceOnSlightProgressChange = associatedEnemies.empty();
}

engine::Routine IKStepPoint::doPreCreateSliders() {
  if (slidersPreCreated) co_return;
  // Building the container can take several frames; sliderPreCreationInProgress holds off a second
  // run until slidersPreCreated is set.
  co_await doCreateGuidePointContainer();
  slidersPreCreated = true;
  takeProgressProvider();
  // doCreateSliders switches the provider on again. An IKProgressProvider builds its measures
  // after activation, so they start from the pose at the touch and not from the one in the
  // lead-up.
  if (progressProvider && advanceTimeBasedOnProgress) progressProvider->object().setActive(false);
  if (engine::BipedIK* s = solver()) {
    // Dragging of the child nodes is turned off only when Body is the single measured type. A
    // missing provider, one of another class, or one with an empty type list leaves it on.
    const auto* measured = dynamic_cast<IKProgressProvider*>(progressProvider.get());
    const bool bodyOnly = measured && measured->types.size() == 1 && measured->types[0] == engine::BipedEffector::Body;
    s->effector(engine::BipedEffector::Body)->setDragChildNodes(!bodyOnly);
  }
  // Needed on every attempt after the first, because reset() switches the container off.
  if (guidePointsContainer) guidePointsContainer->setActive(true);
  collectActiveGuidePoints();
  // With two or more guide points, neither the step's line limits nor a swipe detector is applied.
  if (guidePoints.size() == 1 && guidePointsContainer) {
    IKGuidePoint& only = *guidePoints.front();
    only.avoidGoingBeyondLineStart = avoidGoingBeyondLineStart;
    only.avoidGoingBeyondLineEnd = avoidGoingBeyondLineEnd;
    addSwipeDetector(only);
  }
  if (auto* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true)) level->updateGuidePoints();
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) point->snapEffectorOrientationToAnimation = true;
  // From here on a touch on one of these planes leads to createSliders through
  // handleGuidePointToggled.
  listenToGuidePoints(true);
  if (isRemoteSwitchOn(&FeatureFlagsV2::allowPullingControlledLimb)) applyLimbPulls();
  sliderPreCreationInProgress = false;
}

// Limbs the player controls pull the body; the others do not. While
// "moreLimbsOnParkour" is on the arms keep their pull.
void IKStepPoint::applyLimbPulls() {
  engine::BipedIK* s = solver();
  if (!s) return;
  std::set<engine::BipedLimbChain> controlled;
  for (const engine::Ref<IKGuidePoint>& point : guidePoints)
    if (IKUtils::isLimb(point->effectorType)) controlled.insert(IKUtils::convertTypeToLimb(point->effectorType));
  const bool parkour = isRemoteSwitchOn(&FeatureFlagsV2::moreLimbsOnParkour);
  // If only LeftArm is controlled, it gets 1 and the other three limbs get 0. With the parkour
  // switch on, both arms are skipped and both legs get 0.
  for (engine::BipedLimbChain chain : {engine::BipedLimbChain::LeftArm, engine::BipedLimbChain::RightArm,
                                       engine::BipedLimbChain::LeftLeg, engine::BipedLimbChain::RightLeg}) {
    const bool arm = chain == engine::BipedLimbChain::LeftArm || chain == engine::BipedLimbChain::RightArm;
    if (arm && parkour) continue;
    s->limb(chain)->setPull(controlled.contains(chain) ? 1.0f : 0.0f);
  }
}

void IKStepPoint::listenToGuidePoints(bool listen) {
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) {
    TouchPlane* plane = point ? point->touchPlane.get() : nullptr;
    if (!plane) continue;
    // Removing first keeps a single registration when guide points share a plane or when this is
    // called twice.
    plane->touchToggleListeners.remove(this, &IKStepPoint::handleGuidePointToggled);
    if (listen) plane->touchToggleListeners.add(this, &IKStepPoint::handleGuidePointToggled);
  }
}

void IKStepPoint::handleGuidePointToggled(engine::Vec3 /*position*/, bool touchDown) {
  if (touchDown && !touchRecognized) createSliders();
}

// ---- the inputs ----

bool IKStepPoint::createSliders() {
  // A touch or forceDeactivate can arrive before the lead-up has started the pre-creation. It is
  // only started here, not waited for.
  preCreateSliders();
  if (!DraggableStepPoint::createSliders()) return false;
  touchRecognized = true;
  // The touch has done its work; later touches on the planes must not start the inputs again.
  listenToGuidePoints(false);
  startRoutine(doCreateSliders());
  if (isRemoteSwitchOn(&FeatureFlagsV2::slowCameraWhenStepPoint))
    if (engine::Camera* camera = engine::Camera::main())
      if (auto* rig = camera->getComponent<CameraMultiTarget>()) rig->MinMoveSmoothTime = getCameraMinSmoothTime();
  return true;
}

// Replaces the touch planes in one of two ways. With an IKProgressProvider they are generated on
// the provider's parent from its target snapshot; otherwise they are generated on the guide point
// container to face the screen.
void IKStepPoint::reorientPlanesFromCurrentPose() {
  const engine::Vec3 offset = rotatePlanes ? kRotatedPlanesOffset : engine::Vec3(0.0f, -90.0f, 0.0f);
  if (auto* measured = dynamic_cast<IKProgressProvider*>(progressProvider.get())) {
    // This leaves the present planes alone and does not fall through to the screen-facing way.
    if (avoidAnimationProgression || !measured->transform().parent()) return;
    engine::SceneObject& holder = measured->transform().parent()->object();
    // The source pose is reached through the old configurator, so it is destroyed first. Both go
    // immediately, because a new configurator is added to the same object in this very call.
    if (auto* old = holder.getComponent<IKGuidePointTouchPlaneConfigurator>()) {
      if (old->sourcePose) engine::destroyImmediate(&old->sourcePose->object());
      engine::destroyImmediate(old);
    }
    auto* planes = holder.addComponent<IKGuidePointTouchPlaneConfigurator>();
    planes->angleOffset = offset;
    planes->targetPose = measured->getOrientationCache();
    planes->generate();
    return;
  }
  if (!guidePointsContainer) return;
  if (auto* old = guidePointsContainer->getComponent<IKGuidePointTouchPlaneFacingScreenConfigurator>())
    engine::destroyImmediate(old);
  auto* planes = guidePointsContainer->addComponent<IKGuidePointTouchPlaneFacingScreenConfigurator>();
  planes->angleOffset = offset;
  // A pose found below this point is cleared and generated again before the planes receive it;
  // without one they are generated with no pose set.
  if (auto* pose = TransformUtils::find<IKBoneOrientationCache>(&transform(), kSearchDepth, true)) {
    pose->clear();
    pose->generate();
    planes->pose = pose;
  }
  planes->generate();
}

// A reset while this runs ends it: the reset point must not get its inputs,
// its IK or its postconfigure back.
engine::Routine IKStepPoint::doCreateSliders() {
  // Captured before the first wait and compared after each one. A count also catches a reset that
  // was followed by a new activation, which a flag such as active would miss.
  const unsigned resets = resetCount_;
  co_await engine::endOfFrame();
  if (resets != resetCount_) co_return;
  // The step's current time stands in for the slide start during this attempt; reset() puts the
  // original back.
  if (step) sliderStepTime = step->debugTime;
  reorientPlanesFromCurrentPose();
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) {
    if (!point) continue;
    point->reset();
    // Point and effector are both put where the bone is now, so the weight fading in below starts
    // from the visible pose. Otherwise the effector would pull the bone toward the place it last
    // held.
    if (engine::BipedIKEffector* e = point->effector(); e && e->bone()) {
      point->transform().setPosition(e->bone()->position());
      e->setPosition(e->bone()->position());
    }
    if (point->controlPoint) point->controlPoint->setLocalPosition(engine::Vec3(0.0f));
    if (point->touchPlane) point->touchPlane->refreshTouchPosition();
  }
  // From here forceDeactivate can complete the points and collisions can kill enemies, a frame
  // before the IK begins to fade in.
  slidersCreated = true;
  co_await engine::nextFrame();
  if (resets != resetCount_) co_return;
  if (progressProvider && advanceTimeBasedOnProgress) progressProvider->object().setActive(true);
  const bool keepIk = isRemoteSwitchOn(&FeatureFlagsV2::keepIkActive);
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) {
    if (!point) continue;
    if (!keepIk) point->poseToAnimation(false);
    point->refreshProgressOrientations();
  }
  // With keepIkActive on, setActive did not bring the weight to 0, so there is nothing to fade in.
  if (!keepIk)
    if (engine::BipedIK* s = solver()) {
      engine::Log::info("Fading in ik");
      IKUtils::DOPositionWeight(*s, 1.0f, kIkFadeInSeconds);
    }
  // Comes last because a hook may change what was set up above; the camera configuration, for one,
  // gives control points another parent.
  forEachConfiguration(false, [this](IKStepPointConfiguration& c) { c.postconfigure(*this); });
}

float IKStepPoint::getProgress() {
  if (avoidAnimationProgression || !progressProvider) return 0.0f;
  // The provider reports what is left, so 0.3 remaining gives a progress of 0.7. The clamp is
  // needed because a measure relative to a pivot can leave the range 0 to 1.
  return std::clamp(1.0f - progressProvider->getProgress(), 0.0f, 1.0f);
}

float IKStepPoint::getCameraMinSmoothTime() { return slidersCreated ? kSlidersCameraMinSmoothTime : 0.0f; }

std::string IKStepPoint::getTutorialHelperText() {
  return associatedEnemies.empty() ? "DRAG TO MOVE" : "DRAG TO ATTACK";
}

// ---- autocompletion and completion ----

bool IKStepPoint::canAutocompleteGuidePoint() {
  if (autocompletionCondition && !autocompletionCondition->checkProgressCondition()) return false;
  // In these cases each guide point may complete by itself, and the rules below for enemies and
  // for completing the others do not apply.
  if (!isRemoteSwitchOn(&FeatureFlagsV2::moreGuidePoints) ||
      isRemoteSwitchOn(&FeatureFlagsV2::autoCompleteMoreGuidePoints) ||
      isRemoteSwitchOn(&FeatureFlagsV2::moreLimbsOnParkour))
    return true;
  const bool someStillWorking =
      std::ranges::any_of(guidePoints, [](const auto& p) { return p && !p->autocompletionCalled; });
  // With enemies attached, no point may complete until autocompletionCalled is set on every guide
  // point, the asking one included.
  if (!associatedEnemies.empty() && someStillWorking) return false;
  // This makes the query more than a test: a permitted call also sets off the completion of the
  // remaining points.
  if (!requireAllCompletedToAdvance) startRoutine(doAutocompleteAll());
  return true;
}

engine::Routine IKStepPoint::doAutocompleteAll() {
  // The frame's delay lets the asking point begin its own autocompletion, so the flags below
  // exclude it.
  co_await engine::nextFrame();
  // The copy keeps the loop valid if an autocomplete call leads to guidePoints being changed.
  std::vector<engine::Ref<IKGuidePoint>> points = guidePoints;
  for (const engine::Ref<IKGuidePoint>& point : points)
    if (point && !point->autocompleted && !point->autocompleting) point->autocomplete(fadeOutDuration);
}

// A true result reached through the guide points also delivers the kick, while a forced one
// returns before it. Null entries do not hold the step back, and with an empty list the result is
// true but kick() does nothing.
bool IKStepPoint::checkDeactivation() {
  if (shouldForceDeactivate) return true;
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) {
    if (!point) continue;
    // Without waitForAutocompletionToAdvance, a point counts as done once autocompleted is set,
    // even if it is still gliding.
    if (!point->autocompleted || (waitForAutocompletionToAdvance && point->autocompleting)) return false;
  }
  kick();
  return true;
}

void IKStepPoint::kick() {
  const IKGuidePoint* first = guidePoints.empty() ? nullptr : guidePoints.front().get();
  if (!first || !first->controlPoint || !player) return;
  const engine::Vec3 position = first->controlPoint->position();
  const engine::Vec3 forward = first->transform().forward();
  if (associatedEnemies.empty()) {
    player->kickAllNearbyEnemies(position, forward);
    return;
  }
  // Destroyed enemies are dropped. If none remain, the player is given an empty list rather than
  // being sent after nearby enemies.
  std::vector<EnemyCharacter*> enemies;
  for (const engine::Ref<EnemyCharacter>& enemy : associatedEnemies)
    if (enemy) enemies.push_back(enemy.get());
  player->kickEnemies(enemies, position, forward);
}

void IKStepPoint::forceDeactivate() {
  // Guide points can be completed only once the inputs exist, so this starts them and calls itself
  // again after a delay until slidersCreated is set.
  if (!slidersCreated) {
    createSliders();
    // Retried only while this activation holds: a point switched off or
    // reset meanwhile would otherwise rebuild its inputs every 0.1 s.
    const unsigned resets = resetCount_;
    invoke(
        [this, resets] {
          if (active && resets == resetCount_) forceDeactivate();
        },
        kForcedCompletionRetrySeconds);
    return;
  }
  std::vector<engine::Ref<IKGuidePoint>> points = guidePoints;
  for (const engine::Ref<IKGuidePoint>& point : points) {
    if (!point) continue;
    point->allowGreenCircleHints = true;
    point->allowAutocomplete = true;
    point->autocomplete(fadeOutDuration);
  }
}

void IKStepPoint::handleSwipeDetected() {
  if (isRemoteSwitchOn(&FeatureFlagsV2::onlyForcedSwipeDetection) && step) {
    const AnimationMetaData* record = step->getAnimationMetaData(true);
    // A step without a metadata record still accepts the swipe; only a record that lacks
    // forceAllowSwipe blocks it.
    if (record && !record->forceAllowSwipe) return;
  }
  startRoutine(doSwipe());
}

engine::Routine IKStepPoint::doSwipe() {
  co_await engine::nextFrame();
  // Set before forceDeactivate, which hands this duration to each guide point.
  fadeOutDuration = kDefaultFadeOutDuration;
  forceDeactivate();
}

// ---- activation and reset ----

bool IKStepPoint::setActive(bool b) {
  if (!DraggableStepPoint::setActive(b)) return false;
  if (b) {
    ++activationCount_;
    // Dropping the cached solver makes this activation use the animator the sequence has now.
    ik = nullptr;
    engine::BipedIK* s = solver();
    if (s && !isRemoteSwitchOn(&FeatureFlagsV2::keepIkActive)) {
      engine::Log::info("Setting ik to 0");
      // The animation alone shows until doCreateSliders raises the weight again.
      s->setPositionWeight(0.0f);
    }
    return true;
  }
  fadeOutIk();
  // A reset after the fade; skipped when the point has been reset or
  // activated again in the meantime, so it cannot end a new attempt.
  const unsigned activations = activationCount_;
  const unsigned resets = resetCount_;
  // The delay is added on top of the fade because reset() resets the guide points and switches off
  // their container, which must not happen while they are still fading.
  invoke(
      [this, activations, resets] {
        if (activations == activationCount_ && resets == resetCount_) reset();
      },
      fadeOutDuration + kResetAfterFadeOutSeconds);
  return true;
}

void IKStepPoint::fadeOutIk() {
  for (const engine::Ref<IKGuidePoint>& p : guidePoints) {
    if (!p) continue;
    p->syncEffectorWithControlPointOnUpdate = true;
    engine::Log::info("Fading out ik");
    // The tween captures a ref, so it can notice a guide point that is destroyed during the fade.
    engine::Ref<IKGuidePoint> point = p;
    engine::Tweens::value(1.0f, 0.0f, fadeOutDuration, [point](float v) {
      engine::BipedIKEffector* e = point ? point->effector() : nullptr;
      // The fade scales the point's own weight: a positionWeight of 0.8 is at 0.4 when v reaches
      // 0.5.
      if (e) e->pinToBone(point->positionWeight * v, e->rotationWeight() * v);
    }).setTarget(&p->object());
  }
}

bool IKStepPoint::hasLiveAssociatedEnemy() const {
  return std::ranges::any_of(associatedEnemies, [](const auto& enemy) { return enemy && !enemy->dead; });
}

bool IKStepPoint::reset() {
  const bool result = DraggableStepPoint::reset();
  // Raised so that input routines, forced-completion retries and delayed resets already under way
  // find a different count and stop.
  ++resetCount_;
  listenToGuidePoints(false);
  touchRecognized = false;
  // Written directly and not through setActive(false), which would start a fade and schedule
  // another reset.
  active = false;
  slidersCreated = false;
  slidersPreCreated = false;
  sliderPreCreationInProgress = false;
  lastProgress = 0.0f;
  sliderStepTime = originalSliderStepTime;
  if (guidePointsContainer) guidePointsContainer->setActive(false);
  if (progressProvider) progressProvider->reset();
  for (const engine::Ref<IKGuidePoint>& point : guidePoints) {
    if (!point) continue;
    point->syncEffectorWithControlPointOnUpdate = false;
    point->reset();
  }
  forEachConfiguration(false, [this](IKStepPointConfiguration& c) { c.cleanup(*this); });
  invoke(
      [this] {
        // Judged when the delay ends, so an associated enemy that dies in the meantime no longer
        // counts.
        if (forceResetWasActive || hasLiveAssociatedEnemy()) wasActiveBefore = false;
      },
      kReactivationDelaySeconds);
  return result;
}

bool IKStepPoint::canEnemyDieWhenCollidedWithPlayer(const engine::Collision& collision) {
  if (guidePoints.empty() || !slidersCreated || !player || !player->puppet || !collision.collider) return false;
  const engine::Transform* hit = &collision.collider->transform();
  engine::BipedIK* s = solver();
  if (!s) return false;
  for (const engine::PuppetMuscle& muscle : player->puppet->muscles()) {
    // Only the muscle whose joint was struck decides; a hit on a transform that is no muscle's
    // joint ends in false.
    if (muscle.jointTransform() != hit) continue;
    // The relation runs both ways along the skeleton. For a guide point on a hand, a hit on the
    // forearm or on the spine above it counts, but one on the other arm does not.
    return std::ranges::any_of(guidePoints, [&](const auto& point) {
      return point && related(IKUtils::getBoneReferenceForEffector(*s, point->effectorType), muscle.target.get());
    });
  }
  return false;
}

}  // namespace vandoly
