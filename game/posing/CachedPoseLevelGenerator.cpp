#include "game/posing/CachedPoseLevelGenerator.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/services/Application.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKProgressProvider.h"

namespace vandoly {
namespace {

using C = CachedPoseLevelGenerator;

const engine::TypeRegistration<C, PoseLevelGenerator> registration("CachedPoseLevelGenerator", [](auto& t) {
  t.field("cachedGeneratedContainer", &C::cachedGeneratedContainer)
      .field("cachedTargetOrientationCacheSceneObject", &C::cachedTargetOrientationCacheSceneObject)
      .field("cachedOriginalOrientationCacheSceneObject", &C::cachedOriginalOrientationCacheSceneObject)
      .field("cachedProgressProviderSceneObject", &C::cachedProgressProviderSceneObject);
});

}  // namespace

engine::Routine CachedPoseLevelGenerator::doGenerate() {
  if (!engine::Application::isPlaying()) {
    engine::Log::error(kNotPlayingError);
    co_return;
  }
  Prepared prepared;
  prepared.container = cachedGeneratedContainer.get();
  prepared.target = componentOf<IKBoneOrientationCache>(cachedTargetOrientationCacheSceneObject.get());
  prepared.origin = componentOf<IKBoneOrientationCache>(cachedOriginalOrientationCacheSceneObject.get());
  prepared.planes = componentOf<IKGuidePointTouchPlaneConfigurator>(prepared.container);
  prepared.progress = componentOf<IKProgressProvider>(cachedProgressProviderSceneObject.get());
  prepared.keepHelpers = true;
  std::vector<engine::Ref<engine::BipedIK>> solvers;
  for (engine::BipedIK* s : solversToPose()) solvers.emplace_back(s);
  for (const engine::Ref<engine::BipedIK>& solver : solvers)
    if (solver) co_await generateFor(*solver, prepared);
}

// Advanced in steps of at most kLargestPoseStep seconds, so that no frame of
// the clip is skipped on the way.
void CachedPoseLevelGenerator::setAnimatorPose(engine::Animator& animator, const std::string& poseName,
                                               float normalizedTime) {
  if (normalizedTime > 0.0f) {
    animator.play(poseName, 0, 0.0f);
    animator.setSpeed(1.0f);
    animator.update(0.0f);
    float remaining = normalizedTime * animator.currentStateInfo().clipLength();
    while (remaining > 0.0f) {
      const float step = std::min(remaining, kLargestPoseStep);
      animator.update(step);
      remaining -= step;
    }
    const engine::AnimatorStateInfo reached = animator.currentStateInfo();
    std::ostringstream text;
    text << "Time: " << reached.normalizedTime * reached.clipLength();
    engine::Log::info(text.str());
  } else {
    animator.play(poseName, 0, normalizedTime);
  }
  animator.setSpeed(0.0f);
}

}  // namespace vandoly
