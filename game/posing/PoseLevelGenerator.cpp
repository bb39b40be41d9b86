/*
 * Turns two moments of a step's animation into the objects of a posing puzzle, one solver after
 * another. generate starts doGenerate, which picks the solvers and runs generateFor on each; that
 * samples the target pose, then the origin pose, then sets up guide points, touch planes and
 * progress from the two snapshots. Each piece comes from a provider if one has it and is built
 * otherwise. The stages may be frames apart, so objects are held through Refs and tested again
 * after a wait.
 */
#include "game/posing/PoseLevelGenerator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/services/Application.h"
#include "game/common/TransformUtils.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/PoseGenerationObjectProvider.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

using G = PoseLevelGenerator;

const engine::TypeRegistration<G, Generator> registration("PoseLevelGenerator", [](auto& t) {
  t.field("templateGuidePoints", &G::templateGuidePoints)
      .field("originalPoseNormalizedTime", &G::originalPoseNormalizedTime)
      .field("targetPoseNormalizedTime", &G::targetPoseNormalizedTime)
      .field("targetPose", &G::targetPose)
      .field("types", &G::types)
      .field("optionalOriginTransform", &G::optionalOriginTransform)
      .field("optionalTargetTransform", &G::optionalTargetTransform)
      .field("fluid", &G::fluid)
      .field("fadeTargetTime", &G::fadeTargetTime)
      .field("measureUsingCrossLine", &G::measureUsingCrossLine)
      .field("ik", &G::ik)
      .field("step", &G::step)
      .field("avoidWaiting", &G::avoidWaiting)
      .operation("generate", &G::generate);
});

}  // namespace

// Returns at once; the work goes on in the routine, so the results may not exist yet when this
// call ends.
void PoseLevelGenerator::generate() {
  if (!engine::Application::isPlaying()) {
    engine::Log::error(kNotPlayingError);
    return;
  }
  startRoutine(doGenerate());
}

// An empty list accepts every effector; a list of two lets just those two through. Both templates
// and prepared guide points pass this test.
bool PoseLevelGenerator::wants(engine::BipedEffector type) const {
  return types.empty() || std::ranges::find(types, type) != types.end();
}

engine::Routine PoseLevelGenerator::pause(int frames) {
  // Returning before any await lets the caller carry on in the same frame, which is how
  // avoidWaiting collapses the stages.
  if (avoidWaiting) co_return;
  for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
}

// Setting the step's time chooses the moment; the update with zero elapsed time then makes the
// animator apply it without moving on. Without a step the time is not changed, and without an
// animator the update is skipped.
void PoseLevelGenerator::poseAt(engine::Animator* animator, float stepTime) {
  if (step) step->setTime(stepTime);
  if (animator) animator->update(0.0f);
}

// An assigned solver wins over the search. Without one and without a StepRunnerLevel above, the
// list is empty and nothing is generated.
std::vector<engine::BipedIK*> PoseLevelGenerator::solversToPose() {
  if (ik) return {ik.get()};
  std::vector<engine::BipedIK*> solvers;
  if (auto* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true))
    TransformUtils::findAll<engine::BipedIK>(level->transform(), solvers);
  return solvers;
}

engine::Routine PoseLevelGenerator::doGenerate() {
  // Tested here as well because doGenerate is public and can be run without going through
  // generate.
  if (!engine::Application::isPlaying()) {
    engine::Log::error(kNotPlayingError);
    co_return;
  }
  PoseGenerationObjectProvider* provider = TransformUtils::find<PoseGenerationObjectProvider>(&transform(), 1, true);
  if (!avoidWaiting)
    if (auto* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true)) {
      std::vector<engine::RagdollPuppet*> puppets;
      TransformUtils::findAll<engine::RagdollPuppet>(level->transform(), puppets);
      // Switched off so that the ragdolls do not act on the characters during the frames that pass
      // between stages. This routine does not switch them on again.
      for (engine::RagdollPuppet* puppet : puppets) puppet->object().setActive(false);
    }
  // Generating one solver can take several frames, and a later one may be destroyed meanwhile. The
  // Refs let the loop skip it, where raw pointers would dangle.
  std::vector<engine::Ref<engine::BipedIK>> solvers;
  for (engine::BipedIK* s : solversToPose()) solvers.emplace_back(s);
  for (const engine::Ref<engine::BipedIK>& solver : solvers)
    if (solver) co_await generateFor(*solver, preparedBy(provider));
}

// Without a provider everything stays null and is built. With one, each missing object or
// component is null by itself, so a provider lacking only a progress object still supplies the
// rest. keepHelpers stays false, so prepared helpers are removed at the end too.
PoseLevelGenerator::Prepared PoseLevelGenerator::preparedBy(PoseGenerationObjectProvider* provider) {
  if (!provider) return {};
  Prepared prepared;
  prepared.container = provider->generatedContainer.get();
  prepared.target = componentOf<IKBoneOrientationCache>(provider->targetOrientationCacheSceneObject.get());
  prepared.origin = componentOf<IKBoneOrientationCache>(provider->originalOrientationCacheSceneObject.get());
  prepared.planes = provider->touchPlaneConfigurator.get();
  prepared.progress = componentOf<IKProgressProvider>(provider->progressProviderSceneObject.get());
  // The address is set even when the list is empty, and an empty list still counts as prepared: no
  // templates are copied then.
  prepared.guidePoints = &provider->guidePoints;
  return prepared;
}

// The object is made inactive before anything is added, so what is later put under it stays
// dormant until the container is activated. A solver on an object called "Hero" gives "Generated
// for: Hero".
engine::SceneObject* PoseLevelGenerator::newContainer(engine::BipedIK& solver) {
  engine::SceneObject* container = engine::SceneObject::create(kContainerPrefix + solver.object().name());
  container->setActive(false);
  container->addComponent<CancelOverlapingGuidePoints>();
  return container;
}

IKBoneOrientationCache* PoseLevelGenerator::newSnapshot(const char* name, engine::SceneObject& container) {
  return engine::SceneObject::create(name, &container.transform())->addComponent<IKBoneOrientationCache>();
}

// Makes one copy per accepted template, so two templates with the same effector give two points.
// Empty slots are skipped.
void PoseLevelGenerator::instantiateGuidePoints(engine::SceneObject& container, engine::BipedIK& solver) {
  for (const engine::Ref<IKGuidePoint>& templatePoint : templateGuidePoints) {
    if (!templatePoint || !wants(templatePoint->effectorType)) continue;
    engine::SceneObject* copy = engine::instantiate(templatePoint->object(), &container.transform(), false);
    copy->setName(templatePoint->object().name());
    // Sets the copy's own flag; under an inactive container it still sleeps, and wakes together
    // with the container.
    copy->setActive(true);
    if (auto* point = copy->getComponent<IKGuidePoint>()) point->ik = &solver;
  }
}

IKProgressProvider* PoseLevelGenerator::newProgressProvider(engine::SceneObject& container,
                                                            IKBoneOrientationCache& target) {
  engine::SceneObject* holder = engine::SceneObject::create("IKProgressProvider", &container.transform());
  auto* progress = holder->addComponent<IKProgressProvider>();
  container.addComponent<ProgressProviderContainer>()->progressProvider = progress;
  // The target snapshot moves below the progress object because it is still needed after
  // generation, unlike the origin snapshot.
  target.transform().setParent(&holder->transform(), true);
  return progress;
}

engine::Routine PoseLevelGenerator::generateFor(engine::BipedIK& solver, Prepared prepared) {
  // The reference parameter cannot tell whether the solver was destroyed during a wait; this Ref
  // can.
  engine::Ref<engine::BipedIK> guard = &solver;
  // Done before any sampling, so that both snapshots are taken with the character at this place.
  if (engine::Transform* placement = optionalTargetTransform.get()) {
    solver.transform().setPosition(placement->position());
    solver.transform().setRotation(placement->rotation());
  }
  // With the solver running, IK could alter the sampled pose before it is recorded. It is switched
  // on again as the last step.
  solver.setEnabled(false);
  engine::SceneObject* container = prepared.container ? prepared.container : newContainer(solver);
  engine::Ref<engine::SceneObject> containerRef = container;
  container->setActive(false);
  container->transform().setParent(&transform(), true);
  engine::Animator* animator = solver.getComponent<engine::Animator>();
  co_await pause(2);

  // The target is sampled first and the origin second, so the character ends up in the origin pose
  // without being posed a third time.
  poseAt(animator, targetPoseNormalizedTime);
  if (!avoidWaiting) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
  }
  // Nothing can be recorded without the character, and a new snapshot needs the container as its
  // parent.
  if (!guard || !containerRef) co_return;
  IKBoneOrientationCache* target = prepared.target ? prepared.target : newSnapshot("Target Orientation", *container);
  target->ik = &solver;
  target->generate();
  engine::Ref<IKBoneOrientationCache> targetRef = target;
  co_await pause(1);

  // The target snapshot must have been recorded by now, since this changes the pose it was read
  // from.
  poseAt(animator, originalPoseNormalizedTime);
  co_await pause(1);
  if (!guard || !containerRef || !targetRef) co_return;
  IKBoneOrientationCache* origin = prepared.origin ? prepared.origin : newSnapshot("Original Orientation", *container);
  origin->ik = &solver;
  origin->generate();
  engine::Ref<IKBoneOrientationCache> originRef = origin;

  if (prepared.guidePoints) {
    for (const engine::Ref<IKGuidePoint>& point : *prepared.guidePoints)
      if (point && wants(point->effectorType)) {
        // Prepared points that are not wanted are left as they are, not switched off.
        point->object().setActive(true);
        point->ik = &solver;
      }
  } else {
    instantiateGuidePoints(*container, solver);
  }
  co_await pause(1);
  if (!guard || !containerRef || !targetRef || !originRef) co_return;

  IKGuidePointTouchPlaneConfigurator* planes =
      prepared.planes ? prepared.planes : container->addComponent<IKGuidePointTouchPlaneConfigurator>();
  // Both snapshots must be filled before generate, as the planes are worked out from the pair.
  planes->sourcePose = origin;
  planes->targetPose = target;
  planes->generate();
  engine::Ref<IKGuidePointTouchPlaneConfigurator> planesRef = planes;

  IKProgressProvider* progress = prepared.progress ? prepared.progress : newProgressProvider(*container, *target);
  // The progress gets the same effector list as the guide points, so the two agree on what takes
  // part.
  progress->types = types;
  progress->autoAssignToParentCompositeProvider = true;
  progress->measureUsingCrossLine = measureUsingCrossLine;
  engine::Ref<IKProgressProvider> progressRef = progress;
  co_await pause(2);
  // Only the solver is essential from here on. The other objects are tested one by one, so a
  // helper that has vanished does not keep the IK from being switched on again.
  if (!guard) co_return;

  if (progressRef) progressRef->cachedBodyOrientation = nullptr;
  if (!prepared.keepHelpers) {
    // The origin snapshot goes with its whole object, while for the planes only the component is
    // destroyed: a newly made one sits on the container, which must survive.
    if (originRef) engine::destroy(&originRef->object());
    if (planesRef) engine::destroy(planesRef.get());
  }
  solver.setEnabled(true);
}

}  // namespace vandoly
