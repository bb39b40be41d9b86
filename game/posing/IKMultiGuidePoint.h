#pragma once
// One control point that moves several effectors of a full-body solver
// together (both hands on a bar, both feet on a board). Each effector keeps
// its offset from the control point, taken at initialisation round the
// effectors' centroid; on an ignored axis an effector keeps its own
// coordinate. The point's progress is the best of its effectors' measures
// in the active IK cut scene.
//
// Start-up: the point initialises at the end of the third frame after its
// start and looks up its measures at the end of the fifth.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKProgressProvider.h"

namespace engine {
class BipedIK;
class BipedIKEffector;
}  // namespace engine

namespace vandoly {

class IKMultiGuidePoint : public GuidePoint {
 public:
  using Measures = std::vector<std::shared_ptr<IKProgressProvider::OrientationProgress>>;

  engine::Ref<engine::BipedIK> ik;
  std::vector<engine::BipedEffector> effectorTypes;
  std::vector<engine::BipedIKEffector*> effectors;  // run-time: resolved at start, in effectorTypes' order
  std::vector<engine::Vec3> offsets;                // run-time: each effector's offset from the control point
  float positionWeight = 1.0f;
  float rotationWeight = 0.0f;
  bool setRotationWeight = true;  // off: each effector keeps its own rotation weight
  float maxEffectorToBoneDistance = 1.0f;
  bool snapToXAxis = false;
  bool snapToZAxis = false;
  bool ignoreAxisX = false;
  bool ignoreAxisY = false;
  bool ignoreAxisZ = false;
  engine::Vec3 originalPosition{0.0f};  // run-time
  float boundaryRadius = 0.0f;          // 0 = no sphere
  bool snapEffectorOrientationToAnimation = true;
  engine::Ease progressEase = engine::Ease::Linear;
  std::vector<Measures> orientationProgresses;  // run-time: one list per (effector type, provider)

  void onStart() override;
  float getGuidePointSpriteScaleForProgress(float progress) override;
  float getProgress() override;
  bool autocomplete(float duration) override;
  void onFixedUpdate() override;
  engine::Vec3 snapToBounds(engine::Vec3 position) override;
  using GuidePoint::snapToBounds;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
  void onUpdate() override;

  void syncEffectorsWithControlPoint();
  void syncEffectorWithControlPoint(engine::BipedIKEffector& effector, engine::Vec3 offset);
  void syncControlPointWithEffector();
  // The measure of a list a glide would use: the last of the smallest.
  static std::shared_ptr<IKProgressProvider::OrientationProgress> findBestOrientationProgress(const Measures& list);

 private:
  // offsets[i] with the ignored axes taken from the effector's current target.
  engine::Vec3 effectiveOffset(size_t i, bool withZ) const;
  engine::Routine initialize();
  engine::Routine findMeasures();
  engine::Routine checkReach(size_t i, engine::Vec3 offset);
};

}  // namespace vandoly
