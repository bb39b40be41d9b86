#pragma once
// The authoring form of the pose generation: it fills objects prepared in
// the level editor (a container with its plane configurator, two snapshot
// objects and a progress object) instead of making them, always
// instantiates the guide points from the templates and destroys nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/posing/PoseLevelGenerator.h"

namespace engine {
class Animator;
}

namespace vandoly {

class CachedPoseLevelGenerator : public PoseLevelGenerator {
 public:
  engine::Ref<engine::SceneObject> cachedGeneratedContainer;
  engine::Ref<engine::SceneObject> cachedTargetOrientationCacheSceneObject;
  engine::Ref<engine::SceneObject> cachedOriginalOrientationCacheSceneObject;
  engine::Ref<engine::SceneObject> cachedProgressProviderSceneObject;

  engine::Routine doGenerate() override;
  // Poses an animator at a state and freezes it there.
  static void setAnimatorPose(engine::Animator& animator, const std::string& poseName, float normalizedTime);
};

}  // namespace vandoly
