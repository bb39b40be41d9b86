/*
 * Builds the ordered chain of steps, gives each its span of global seconds, and drives the camera
 * and custom-behaviour points as the playhead moves. initializeSequence does the preparation: it
 * settles the links, collects the points along them, then computes times and duration.
 * handleStepMoved afterwards works only from the collected lists, so a change to steps or points
 * needs recalculateSequence before it shows there. Steps are linked in two ways, through outgoing
 * for walking the chain and through next for the neighbour.
 */
#include "game/timeline/StepSequence.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/path/Bendwire.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/CameraStepPoint.h"
#include "game/timeline/CustomBehaviorStepPoint.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/Step.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

using engine::Animator;

namespace {
constexpr int kStepPointDepth = 3;

// Links the points into a doubly linked chain in list order.
template <typename Point>
void linkInOrder(const std::vector<Point*>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    points[i]->prev = i > 0 ? points[i - 1] : nullptr;
    points[i]->next = i + 1 < points.size() ? points[i + 1] : nullptr;
  }
}
}  // namespace

void StepSequence::onCreate() {
  if (animatorPlaceholder) animator = animatorPlaceholder->get<Animator>();
  if (!animator) animator = TransformUtils::find<Animator>(&transform());
  timeline = getComponent<Timeline>();
  // Adding the component when it is absent means a sequence has a timeline after waking, and the
  // back link lets that timeline reach its steps.
  if (!timeline) timeline = object().addComponent<Timeline>();
  timeline->stepSequence = this;
}

// Repeats the lookup made on creation without storing the result, so it also answers before the
// sequence has woken. A placeholder that yields no animator falls through to the search.
Animator* StepSequence::getAnimator() {
  if (animator) return animator.get();
  if (animatorPlaceholder)
    if (Animator* a = animatorPlaceholder->get<Animator>()) return a;
  return TransformUtils::find<Animator>(&transform());
}

void StepSequence::initializeSequence() {
  // Without authored links this writes them, so the point scans below walk
  // the whole chain.
  const std::vector<Step*> steps = getSteps();
  scanCameraStepPoints();
  scanDraggableStepPoints();
  const std::vector<CustomBehaviorStepPoint*> custom = getCustomBehaviorStepPoints();
  customBehaviorStepPoints_.assign(custom.begin(), custom.end());
  calculateGlobalTimes();
  duration = calculateDuration();
  // Comparing i + 1 with the size also covers an empty chain, where size() - 1 would wrap round to
  // a huge unsigned value.
  for (size_t i = 0; i + 1 < steps.size(); ++i) steps[i]->setNext(*steps[i + 1]);
}

// ---- the chain ----

Step* StepSequence::getFirstStep() {
  if (Step* first = TransformUtils::find<Step>(&transform())) return first;
  for (const auto& child : object().children())
    if (Step* step = child->getComponent<Step>(); step && child->activeSelf()) return step;
  return nullptr;
}

void StepSequence::chainFrom(Step* first, bool reportLoop, std::vector<Step*>& chain) const {
  chain.clear();
  for (Step* step = first; step;) {
    // Links A to B to C and back to B give the chain A, B, C. Without this check the walk would
    // never end.
    if (std::find(chain.begin(), chain.end(), step) != chain.end()) {
      if (reportLoop)
        engine::Log::error("StepSequence \"" + object().name() + "\": the outgoing links of step \"" +
                           chain.back()->object().name() + "\" lead back to step \"" + step->object().name() +
                           "\"; the chain ends there");
      break;
    }
    chain.push_back(step);
    step = step->outgoing.empty() ? nullptr : step->outgoing.front().get();
  }
}

const std::vector<Step*>& StepSequence::chainFromFirstStep() const {
  chainFrom(TransformUtils::find<Step>(&transform()), false, chain_);
  return chain_;
}

std::vector<Step*> StepSequence::getSteps() {
  Step* first = getFirstStep();
  if (!first) return {};
  std::vector<Step*> steps;
  // One link on the first step is enough for the links to decide the chain; steps below the
  // sequence that they do not reach are left out.
  if (!first->outgoing.empty()) {
    chainFrom(first, true, steps);
    return steps;
  }
  TransformUtils::findAll<Step>(transform(), steps);
  for (size_t i = 0; i < steps.size(); ++i) {
    Step* following = i + 1 < steps.size() ? steps[i + 1] : nullptr;
    steps[i]->next = following;
    // Old links are dropped before the new one is added, so the last step ends with none and the
    // walk stops there. A lone step therefore stays unlinked and takes this branch on every call.
    steps[i]->outgoing.clear();
    if (following) steps[i]->outgoing.emplace_back(following);
  }
  return steps;
}

void StepSequence::calculateGlobalTimes() {
  float s = 0.0f;
  for (Step* step : getSteps()) {
    // Steps lasting 2 s and 3 s get the spans 0 to 2 and 2 to 5. Each end is the same float as the
    // next start, so no gap can open between them.
    step->globalTimeStart = s;
    s += step->getDurationWithCutBack();
    step->globalTimeEnd = s;
  }
}

float StepSequence::calculateDuration() {
  float s = 0.0f;
  for (Step* step : getSteps()) s += step->getDurationWithCutBack();
  return s;
}

// ---- step points ----

template <typename Point>
std::vector<Point*> StepSequence::stepPointsOfChain() {
  std::vector<Point*> points;
  for (Step* step : chainFromFirstStep()) TransformUtils::findAll<Point>(step->transform(), points, kStepPointDepth);
  return points;
}

std::vector<CameraStepPoint*> StepSequence::getCameraStepPoints() { return stepPointsOfChain<CameraStepPoint>(); }

std::vector<CustomBehaviorStepPoint*> StepSequence::getCustomBehaviorStepPoints() {
  return stepPointsOfChain<CustomBehaviorStepPoint>();
}

std::vector<DraggableStepPoint*> StepSequence::getDraggableStepPoints() {
  return stepPointsOfChain<DraggableStepPoint>();
}

void StepSequence::scanCameraStepPoints() {
  const std::vector<CameraStepPoint*> points = getCameraStepPoints();
  linkInOrder(points);
  cameraStepPoints_.assign(points.begin(), points.end());
}

void StepSequence::scanDraggableStepPoints() {
  const std::vector<DraggableStepPoint*> points = getDraggableStepPoints();
  linkInOrder(points);
  draggableStepPoints_.assign(points.begin(), points.end());
}

CameraStepPoint* StepSequence::getActiveCameraStepPoint(float globalTime) {
  CameraStepPoint* active = nullptr;
  // There is no early exit, so where ranges overlap the later point wins. handleStepMoved differs:
  // it stops at the first camera point that activates.
  for (CameraStepPoint* point : getCameraStepPoints())
    if (point->isActive(globalTime)) active = point;
  return active;
}

void StepSequence::handleStepMoved(Step&, float, float optionalGlobalTime) {
  const float g = optionalGlobalTime > 0.0f ? optionalGlobalTime : (timeline ? timeline->getGlobalTime() : 0.0f);
  for (const auto& camera : cameraStepPoints_)
    if (camera && camera->tryActivate(g)) break;
  for (const auto& ref : customBehaviorStepPoints_) {
    CustomBehaviorStepPoint* point = ref.get();
    if (!point) continue;
    // Moving from point B back to an earlier A, A activates first, so B is switched off here
    // before A is switched on, and the loop ends. Moving from A into a gap, A fails to activate
    // and is cleared by the check further down. Either way at most one point is recorded as
    // active.
    if (point->tryActivate(g)) {
      if (activeCustomBehaviorStepPoint != point) {
        if (activeCustomBehaviorStepPoint) activeCustomBehaviorStepPoint->setActive(false);
        activeCustomBehaviorStepPoint = point;
        point->setActive(true);
      }
      break;
    }
    if (activeCustomBehaviorStepPoint == point) {
      point->setActive(false);
      activeCustomBehaviorStepPoint = nullptr;
    }
  }
}

// ---- run-time changes and authoring ----

void StepSequence::recalculateSequence() {
  fixStepsOrientations(false);
  initializeSequence();
  std::vector<StepPoint*> points;
  TransformUtils::findAll<StepPoint>(transform(), points);
  // The cached global seconds belong to the old layout, so they are cleared after the steps are
  // laid out again and before setTime poses at the last time.
  for (StepPoint* point : points) point->clearCaches();
  if (timeline) timeline->setTime(timeline->lastGlobalTime, false, true);
}

void StepSequence::fixStepsOrientations(bool orientFirstStep) {
  // With the first step's links emptied, getSteps falls back to hierarchy order and rewrites the
  // links of the steps it finds.
  if (Step* first = getFirstStep()) first->outgoing.clear();
  const std::vector<Step*> steps = getSteps();
  // Goes front to back because each step is placed from the one before it, which must already be
  // in its final position.
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i > 0)
      orientStep(steps[i - 1], *steps[i], false);
    else if (orientFirstStep)
      orientStep(nullptr, *steps[i], false);
  }
}

void StepSequence::orientStep(Step* lastStep, Step& nextStep, bool includingRotation) {
  engine::Transform& placed = nextStep.transform();
  if (!lastStep) {
    if (Animator* a = getAnimator()) {
      placed.setPosition(a->transform().position());
      if (includingRotation) placed.setRotation(a->transform().rotation());
    }
    return;
  }
  Bendwire* holder = TransformUtils::find<Bendwire>(&lastStep->transform());
  const AnimationMetaData* record = lastStep->getAnimationMetaData(false);
  if (holder && record && record->previewPosition) {
    // The path is read where the last step is cut, not at its full end: a cutBack of 0.1 reads it
    // at 0.9. Without a path, or a record with previewPosition, the new step takes the last step's
    // own position.
    const float end = 1.0f - lastStep->cutBack();
    const VertexPath& path = holder->path();
    placed.setPosition(path.GetPointAtTime(end, EndOfPathInstruction::Stop));
    if (includingRotation && record->previewRotation)
      placed.setRotation(path.GetAnchorRotationByWeight(end, EndOfPathInstruction::Stop));
    return;
  }
  placed.setPosition(lastStep->transform().position());
  if (includingRotation) placed.setRotation(lastStep->transform().rotation());
}

Step& StepSequence::addStep() {
  // The steps are read before the new one exists, so last cannot be the step being placed. In an
  // empty sequence last is null and the new step starts at the animator.
  const std::vector<Step*> steps = getSteps();
  Step* last = steps.empty() ? nullptr : steps.back();
  auto* step = engine::SceneObject::create("Step", &transform())->addComponent<Step>();
  orientStep(last, *step, true);
  return *step;
}

}  // namespace vandoly
