/*
 * Lines up the effector, this point and its control point on the head bone after a few frames,
 * then passes positions in one direction at a time. While the point is touched, the control point,
 * optionally filtered by a ControlPointTransformation, sets the effector's target. After release,
 * if snapping back is allowed, the bone sets the control point, first through a tween and then
 * frame by frame. The flags initialized, isTouchDown and movingToBone choose the direction.
 */
#include "game/posing/IKHeadPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedHeadEffector.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/ControlPointTransformation.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKHeadPoint, GuidePoint> registration("IKHeadPoint", [](auto& t) {
  t.field("ik", &IKHeadPoint::ik)
      .field("allowSnapControlPointBackToBoneOnTouchUp", &IKHeadPoint::allowSnapControlPointBackToBoneOnTouchUp)
      .field("boundaryRadius", &IKHeadPoint::boundaryRadius)
      .operation("syncControlPointWithBone", &IKHeadPoint::syncControlPointWithBone);
});

constexpr int kSettleFrames = 4;

}  // namespace

engine::Transform* IKHeadPoint::headBone() const {
  const engine::BipedHeadEffector* head = ik.get();
  return head ? head->headBone() : nullptr;
}

void IKHeadPoint::onStart() {
  GuidePoint::onStart();
  controlPointTransformation = object().getComponent<ControlPointTransformation>();
  startRoutine(initialize());
}

engine::Routine IKHeadPoint::initialize() {
  for (int i = 0; i < kSettleFrames; ++i) co_await engine::nextFrame();
  co_await engine::endOfFrame();
  initialized = true;
  engine::BipedHeadEffector* head = ik.get();
  const engine::Transform* b = headBone();
  if (!head || !b) co_return;
  const engine::Vec3 p = b->position();
  head->transform().setPosition(p);
  transform().setPosition(p);
  if (controlPoint) controlPoint->setPosition(p);
  originalPosition = p;
  // Activated last, so the effector already stands on the head when it comes on and does not pull
  // from its old place.
  head->object().setActive(true);
}

void IKHeadPoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
  GuidePoint::handleTouchMoved(worldPosition, touchDelta);
  engine::BipedHeadEffector* head = ik.get();
  // Before initialisation the effector has not been placed on the head, and after autocompletion a
  // touch no longer moves it.
  if (!isTouchDown || !initialized || autocompleted || !head || !controlPoint) return;
  engine::Vec3 target = controlPoint->position();
  if (ControlPointTransformation* filter = controlPointTransformation.get()) {
    // The filter runs first because its output is read right after; without a filter or an output
    // the raw control point is the target.
    filter->applyTransformation();
    if (filter->transformedControlPoint) target = filter->transformedControlPoint->position();
  }
  head->transform().setPosition(target);
}

void IKHeadPoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  // isTouchDown is read before the base class gets the event, so this sees the release of a held
  // point; movingToBone keeps a second glide from starting.
  if (!touchDown && isTouchDown && initialized && allowSnapControlPointBackToBoneOnTouchUp && !movingToBone) {
    movingToBone = true;
    startRoutine(glideBack());
  }
  GuidePoint::handleTouchToggled(worldPosition, touchDown);
}

engine::Routine IKHeadPoint::glideBack() {
  co_await engine::endOfFrame();
  const engine::Transform* b = headBone();
  if (!b || !controlPoint) {
    movingToBone = false;
    co_return;
  }
  engine::Ref<IKHeadPoint> self = this;
  movingToBoneTween = engine::TransformTweens::move(*controlPoint, b->position(), kReleaseGlideSeconds)
                          .setEase(engine::Ease::OutCubic)
                          .onComplete([self] {
                            if (self) self->movingToBone = false;
                          });
}

void IKHeadPoint::onUpdate() {
  // During the glide a sync would put the control point straight onto the bone and spoil the
  // tween.
  if (!isTouchDown && !movingToBone && initialized && allowSnapControlPointBackToBoneOnTouchUp)
    syncControlPointWithBone();
}

void IKHeadPoint::syncControlPointWithBone() { startRoutine(followHead()); }

engine::Routine IKHeadPoint::followHead() {
  co_await engine::endOfFrame();
  const engine::Transform* b = headBone();
  if (!b || !controlPoint) co_return;
  controlPoint->setPosition(b->position());
  if (ControlPointTransformation* filter = controlPointTransformation.get()) filter->applyTransformation();
}

engine::Vec3 IKHeadPoint::snapToBounds(engine::Vec3 position) {
  position = GuidePoint::snapToBounds(position);
  const TouchPlane* plane = touchPlane.get();
  if (plane) position = touchPlane->snapToPlane(position);
  if (boundaryRadius <= 0.0f) return position;
  engine::Vec3 offset = position - originalPosition;
  if (plane) {
    if (plane->ignoreAxisX) offset.x = 0.0f;
    if (plane->ignoreAxisY) offset.y = 0.0f;
    if (plane->ignoreAxisZ) offset.z = 0.0f;
  }
  // With radius 0.5, an offset of (0, 2, 0) is cut to (0, 0.5, 0). An axis the plane ignores adds
  // no length, and a cut position takes that coordinate from originalPosition.
  if (engine::math::magnitude(offset) <= boundaryRadius) return position;
  return originalPosition + engine::math::normalized(offset) * boundaryRadius;
}

}  // namespace vandoly
