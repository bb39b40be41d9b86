#pragma once
// Prepared objects that let the pose generation skip creating its own: the
// container, both snapshot objects, the progress object, the plane
// configurator, and guide points instantiated ahead of time (filled when the
// provider's template is copied under an IK step point, at the end of the
// level's first frame). Its template sits in the
// cachedGenerationObjectProvider slot of TemplateReferences.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class IKGuidePoint;
class IKGuidePointTouchPlaneConfigurator;

class PoseGenerationObjectProvider : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> generatedContainer;
  engine::Ref<engine::SceneObject> targetOrientationCacheSceneObject;
  engine::Ref<engine::SceneObject> originalOrientationCacheSceneObject;
  engine::Ref<engine::SceneObject> progressProviderSceneObject;
  std::vector<engine::Ref<IKGuidePoint>> guidePoints;
  engine::Ref<IKGuidePointTouchPlaneConfigurator> touchPlaneConfigurator;
};

}  // namespace vandoly
