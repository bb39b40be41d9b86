/*
 * Makes the provider known to the type registry together with its six references, so that content
 * can fill them in. It has no behaviour of its own; PoseLevelGenerator reads the references
 * through preparedBy.
 */
#include "game/posing/PoseGenerationObjectProvider.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"

namespace vandoly {
namespace {

using P = PoseGenerationObjectProvider;

const engine::TypeRegistration<P, engine::Behaviour> registration("PoseGenerationObjectProvider", [](auto& t) {
  // These strings are the names content uses, so renaming one breaks its link to existing data.
  t.field("generatedContainer", &P::generatedContainer)
      .field("targetOrientationCacheSceneObject", &P::targetOrientationCacheSceneObject)
      .field("originalOrientationCacheSceneObject", &P::originalOrientationCacheSceneObject)
      .field("progressProviderSceneObject", &P::progressProviderSceneObject)
      .field("guidePoints", &P::guidePoints)
      .field("touchPlaneConfigurator", &P::touchPlaneConfigurator);
});

}  // namespace
}  // namespace vandoly
