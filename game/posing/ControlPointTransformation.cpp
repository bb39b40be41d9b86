/*
 * Supplies what the concrete filters share: the lookup of their two points and the compression
 * factor. The guide point is found in onCreate but a missing transformed point is made only in
 * onStart, which leaves a subclass's onCreate room to provide its own.
 */
#include "game/posing/ControlPointTransformation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointTransformation, engine::Behaviour> registration(
    "ControlPointTransformation", [](auto& t) {
      t.field("guidePoint", &ControlPointTransformation::guidePoint)
          .field("transformedControlPoint", &ControlPointTransformation::transformedControlPoint);
    });

}  // namespace

void ControlPointTransformation::onCreate() {
  if (!guidePoint) guidePoint = object().getComponent<GuidePoint>();
}

void ControlPointTransformation::onStart() {
  if (transformedControlPoint) return;
  Level* level = TransformExtensions::findLevelParent(transform());
  engine::SceneObject* made = engine::SceneObject::create("TransformedControlPoint", level ? &level->transform() : nullptr);
  transformedControlPoint = &made->transform();
}

// Read through the guide point on each call, so a control point swapped at run time is picked up.
engine::Transform* ControlPointTransformation::controlPoint() const {
  const GuidePoint* point = guidePoint.get();
  return point ? point->controlPoint.get() : nullptr;
}

float ControlPointTransformation::compression(float min, float limitedMax, float controlPointMax) {
  const float range = controlPointMax - min;
  // A range from 1 to 5 limited to 2 gives (2 - 1) / (5 - 1) = 0.25; the test avoids dividing by
  // zero.
  return range == 0.0f ? 1.0f : (limitedMax - min) / range;
}

}  // namespace vandoly
