#pragma once
// Holds the body effector's position weight while a pose restricts some
// bones, and keeps a snapshot of those bones ("Orientation Cache") taken when
// it starts. Its touch listeners are placeholders: nothing reads the
// snapshot back yet.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class IKBoneOrientationCache;
class TouchPlane;

class IKRestrictBoneMovement : public engine::Behaviour {
 public:
  engine::Ref<TouchPlane> touchPlane;  // run-time: the nearest enclosing plane
  engine::Ref<engine::BipedIK> ik;
  engine::Ref<IKBoneOrientationCache> restrictedCache;  // run-time: made at start
  std::vector<engine::BipedEffector> restrictedTypes;
  float bodyPositionWeight = 1.0f;

  void onStart() override;
  void onLateUpdate() override;
  void onDeactivate() override;

  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown);
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta);
  void doSaveBoneOrientations();

 private:
  engine::Routine saveBoneOrientations();
};

}  // namespace vandoly
