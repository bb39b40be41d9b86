/*
 * Runs pose generation on objects that already exist. The references are resolved once into a
 * Prepared bundle, which is then passed to the inherited generateFor() for one solver after
 * another. A separate static helper poses an animator at a given point of a state and stops it
 * there.
 */
#include "game/posing/CachedPoseLevelGenerator.h"

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/services/Application.h"
#include "game/posing/AnimationUtils.h"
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
  // Outside play mode this logs and ends before any of the prepared objects is touched.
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
  // Held as references rather than raw pointers because the loop below suspends between solvers;
  // one that is gone by its turn is skipped.
  std::vector<engine::Ref<engine::BipedIK>> solvers;
  for (engine::BipedIK* s : solversToPose()) solvers.emplace_back(s);
  // Each solver is awaited before the next starts, as they all fill the same prepared objects.
  for (const engine::Ref<engine::BipedIK>& solver : solvers)
    if (solver) co_await generateFor(*solver, prepared);
}

// Advanced by hand in small steps, so that no frame of the clip is skipped
// on the way.
void CachedPoseLevelGenerator::setAnimatorPose(engine::Animator& animator, const std::string& poseName,
                                               float normalizedTime) {
  if (normalizedTime > 0.0f) {
    animator.play(poseName, 0, 0.0f);
    // The zero-length update applies play() without moving time, so that the state info read next
    // belongs to the requested state.
    animator.update(0.0f);
    // Turns the share into seconds: 0.5 of a 2 second clip advances by 1 second.
    AnimationUtils::advanceAnimationByTime(animator, normalizedTime * animator.currentStateInfo().clipLength());
    std::ostringstream text;
    text << "Time: " << AnimationUtils::getCurrentAnimatorTime(animator);
    engine::Log::info(text.str());
  } else {
    // At zero or below there is nothing to step through, so the state is entered directly at that
    // time.
    animator.play(poseName, 0, normalizedTime);
  }
  // Comes last in both branches, since it is what holds the pose once it has been reached.
  animator.setSpeed(0.0f);
}

}  // namespace vandoly
