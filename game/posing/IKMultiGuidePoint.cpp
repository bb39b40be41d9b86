/*
 * Moves a group of effectors as a set from one control point and reports how near the group's
 * measures are to their targets. Once start-up has recorded the offsets, touches and physics steps
 * write control point plus offset into the effectors, while checkReach pulls the control point
 * back at the end of the frame if a bone is too far behind. Autocompletion turns this round: the
 * measures glide the effectors and the control point follows the first one. effectors and offsets
 * are matched by index, so they must change together.
 */
#include "game/posing/IKMultiGuidePoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Easing.h"
#include "game/common/TransformUtils.h"
#include "game/flow/Level.h"
#include "game/timeline/IKCutScene.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKMultiGuidePoint, GuidePoint> registration("IKMultiGuidePoint", [](auto& t) {
  using M = IKMultiGuidePoint;
  t.field("ik", &M::ik)
      .field("effectorTypes", &M::effectorTypes)
      .field("positionWeight", &M::positionWeight)
      .field("rotationWeight", &M::rotationWeight)
      .field("setRotationWeight", &M::setRotationWeight)
      .field("maxEffectorToBoneDistance", &M::maxEffectorToBoneDistance)
      .field("snapToXAxis", &M::snapToXAxis)
      .field("snapToZAxis", &M::snapToZAxis)
      .field("ignoreAxisX", &M::ignoreAxisX)
      .field("ignoreAxisY", &M::ignoreAxisY)
      .field("ignoreAxisZ", &M::ignoreAxisZ)
      .field("boundaryRadius", &M::boundaryRadius)
      .field("snapEffectorOrientationToAnimation", &M::snapEffectorOrientationToAnimation)
      .field("progressEase", &M::progressEase);
});

constexpr float kFullCircleFromProgress = 0.25f;
constexpr float kSmallestCircleScale = 0.65f;
constexpr int kSearchDepth = 5;

}  // namespace

void IKMultiGuidePoint::onStart() {
  GuidePoint::onStart();
  // A type the solver has no effector for is skipped, so an index into effectors need not match
  // the one in effectorTypes.
  effectors.clear();
  if (engine::BipedIK* solver = ik.get())
    for (engine::BipedEffector type : effectorTypes)
      if (engine::BipedIKEffector* e = solver->effector(type)) effectors.push_back(e);
  startRoutine(initialize());
  startRoutine(findMeasures());
}

engine::Routine IKMultiGuidePoint::initialize() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  initialized = true;
  if (effectors.empty() || !controlPoint) co_return;
  engine::Vec3 centroid(0.0f);
  for (engine::BipedIKEffector* e : effectors) {
    if (const engine::Transform* b = e->bone()) e->setPosition(b->position());
    centroid += e->position();
  }
  centroid /= static_cast<float>(effectors.size());
  offsets.clear();
  for (engine::BipedIKEffector* e : effectors) {
    const engine::Vec3 target = e->position();
    e->pinToBone(positionWeight, setRotationWeight ? rotationWeight : e->rotationWeight());
    offsets.push_back(target - centroid);
  }
  if (snapEffectorOrientationToAnimation) {
    // Effectors at x -0.3 and 0.5 have their centroid at 0.1 and offsets of -0.4 and 0.4. If
    // snapToXAxis puts the control point at x 0 and no axis is ignored, the sync at the end moves
    // them to -0.4 and 0.4.
    const engine::Vec3 p(snapToXAxis ? 0.0f : centroid.x, centroid.y, snapToZAxis ? 0.0f : centroid.z);
    transform().setPosition(p);
    controlPoint->setPosition(p);
    originalPosition = p;
  } else {
    originalPosition = controlPoint->position();
  }
  syncEffectorsWithControlPoint();
}

engine::Vec3 IKMultiGuidePoint::effectiveOffset(size_t i, bool withZ) const {
  // On an ignored axis the offset becomes the effector's present distance, so adding it to the
  // control point gives back the same coordinate: control point x 2 and effector x 5 give 3, and 2
  // + 3 is 5 again.
  engine::Vec3 offset = offsets[i];
  const engine::Vec3 own = effectors[i]->position() - controlPoint->position();
  if (ignoreAxisX) offset.x = own.x;
  if (ignoreAxisY) offset.y = own.y;
  if (withZ && ignoreAxisZ) offset.z = own.z;
  return offset;
}

void IKMultiGuidePoint::syncEffectorsWithControlPoint() {
  if (!initialized || !controlPoint) return;
  for (size_t i = 0; i < effectors.size() && i < offsets.size(); ++i) {
    const engine::Vec3 offset = effectiveOffset(i, true);
    syncEffectorWithControlPoint(*effectors[i], offset);
    if (isTouchDown) startRoutine(checkReach(i, offset));
  }
}

void IKMultiGuidePoint::syncEffectorWithControlPoint(engine::BipedIKEffector& effector, engine::Vec3 offset) {
  if (controlPoint) effector.setPosition(controlPoint->position() + offset);
}

void IKMultiGuidePoint::syncControlPointWithEffector() {
  if (!effectors.empty() && !offsets.empty() && controlPoint)
    controlPoint->setPosition(effectors.front()->position() - offsets.front());
}

engine::Routine IKMultiGuidePoint::checkReach(size_t i, engine::Vec3 offset) {
  co_await engine::endOfFrame();
  if (i >= effectors.size() || !controlPoint) co_return;
  const engine::Transform* b = effectors[i]->bone();
  if (!b) co_return;
  // The anchor is where the control point would be if the effector sat on its bone. Bone x 1.0 and
  // offset 0.4 give 0.6; with a limit of 1, a control point at x 2.0 is drawn back to 1.6.
  const engine::Vec3 anchor = b->position() - offset;
  const engine::Vec3 v = controlPoint->position() - anchor;
  if (engine::math::magnitude(v) > maxEffectorToBoneDistance)
    controlPoint->setPosition(anchor + engine::math::normalized(v) * maxEffectorToBoneDistance);
}

void IKMultiGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  if ((snapToXAxis || snapToZAxis) && controlPoint) {
    engine::Vec3 local = controlPoint->localPosition();
    // Either snap flag holds the control point on its parent's local z = 0 plane.
    local.z = 0.0f;
    controlPoint->setLocalPosition(local);
  }
  if (!isTouchDown || !initialized || autocompleted) return;
  worldTouchPosition = worldPosition;
  syncEffectorsWithControlPoint();
}

void IKMultiGuidePoint::onUpdate() {
  if (autocompleted) {
    syncControlPointWithEffector();
  } else if (!isTouchDown && initialized && !effectors.empty() && !offsets.empty() && controlPoint) {
    startRoutine(checkReach(0, effectiveOffset(0, false)));
  }
}

void IKMultiGuidePoint::onFixedUpdate() {
  GuidePoint::onFixedUpdate();
  if (controlPointRb && !autocompleted) {
    // Zero velocity stops the body from drifting on its own. After autocompletion the block is
    // skipped, because writing the effectors here would fight their glide.
    controlPointRb->setVelocity(engine::Vec3(0.0f));
    syncEffectorsWithControlPoint();
  }
}

engine::Vec3 IKMultiGuidePoint::snapToBounds(engine::Vec3 position) {
  position = GuidePoint::snapToBounds(position);
  if (boundaryRadius <= 0.0f) return position;
  const engine::Vec3 offset = position - originalPosition;
  if (engine::math::magnitude(offset) <= boundaryRadius) return position;
  return originalPosition + engine::math::normalized(offset) * boundaryRadius;
}

engine::Routine IKMultiGuidePoint::findMeasures() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  // IKProgressProvider builds its measures two frames and one end of frame after its activation;
  // the further waits here let that happen first when both start together.
  for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
  if (!allowGreenCircleHints) co_return;
  const Level* level = TransformUtils::findParent<Level>(&transform(), true);
  const engine::Transform* root = level ? &level->transform() : transform().root();
  const IKCutScene* cutScene = TransformUtils::find<IKCutScene>(root, kSearchDepth);
  const ProgressProvider* provider = cutScene ? cutScene->progressProvider.get() : nullptr;
  if (!provider) co_return;
  std::vector<IKProgressProvider*> providers;
  TransformUtils::findAll<IKProgressProvider>(provider->transform(), providers, kSearchDepth);
  for (engine::BipedEffector type : effectorTypes)
    for (IKProgressProvider* p : providers) {
      // list refers into a growing vector whose elements the next emplace_back may move, so it is
      // filled before then. A provider without a measure for the type, or with one for another
      // solver, leaves its list empty.
      Measures& list = orientationProgresses.emplace_back();
      if (auto measure = p->findOrientationProgress(type); measure && measure->ik.get() == ik.get())
        list.push_back(measure);
    }
}

float IKMultiGuidePoint::getProgress() {
  // Progress falls to 0 at the target, so the smallest measure is the best: 0.4 and 0.1 give 0.1.
  // Without measures the value before easing is 1.
  float best = 1.0f;
  for (const Measures& list : orientationProgresses)
    for (const auto& measure : list)
      if (const float p = measure->getProgress(); p < best) best = p;
  return progressEase == engine::Ease::Linear ? best : engine::Easing::easedValue(0.0f, 1.0f, best, progressEase);
}

float IKMultiGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
  if (progress >= kFullCircleFromProgress) return 1.0f;
  // Grows linearly from 0.65 at progress 0 to 1 at 0.25: progress 0.1 gives 0.65 + 0.35 * 0.1 /
  // 0.25 = 0.79.
  return kSmallestCircleScale + (1.0f - kSmallestCircleScale) * progress / kFullCircleFromProgress;
}

std::shared_ptr<IKProgressProvider::OrientationProgress> IKMultiGuidePoint::findBestOrientationProgress(
    const Measures& list) {
  std::shared_ptr<IKProgressProvider::OrientationProgress> best;
  // A measure of exactly 1 can still be chosen but one above 1 cannot, so the result may be null
  // for a list that is not empty.
  float bestProgress = 1.0f;
  for (const auto& measure : list)
    if (const float p = measure->getProgress(); p <= bestProgress) {
      bestProgress = p;
      best = measure;
    }
  return best;
}

bool IKMultiGuidePoint::autocomplete(float duration) {
  if (!allowAutocomplete || autocompleted) return false;
  // Set before the glides start, since this flag keeps touches and physics steps from writing the
  // effectors meanwhile.
  autocompleted = true;
  bool started = false;
  for (const Measures& list : orientationProgresses)
    if (const auto best = findBestOrientationProgress(list)) {
      best->autocomplete(duration);
      started = true;
    }
  return started;
}

}  // namespace vandoly
