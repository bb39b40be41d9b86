#pragma once
// Names the IK guide point, touch plane and bones a restricted pose holds,
// for the level editor; no behaviour of its own.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"

namespace vandoly {

class IKGuidePoint;
class TouchPlane;
class IKBoneOrientationCache;

class IKRestrictGuidePoint : public engine::Behaviour {
 public:
  engine::Ref<IKGuidePoint> guidePoint;
  engine::Ref<TouchPlane> touchPlane;
  std::vector<engine::BipedEffector> restrictedTypes;
  engine::Ref<IKBoneOrientationCache> restrictedCache;
};

}  // namespace vandoly
