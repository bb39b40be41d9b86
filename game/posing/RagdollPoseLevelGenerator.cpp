/*
 * Turns two moments of a step's animation into draggable posing content. generate() starts
 * doGenerate(), which puts the character in the target pose and records it, does the same for the
 * origin pose, and then builds the guide points, their touch planes and the progress measurement
 * from the two recordings. All of it hangs under one inactive container, published early in
 * generatedSceneObject. The routine can be suspended between stages, so it keeps Refs to what it
 * made and stops if the container or a snapshot it still needs has been destroyed.
 */
#include "game/posing/RagdollPoseLevelGenerator.h"

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/CallGuard.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/services/Application.h"
#include "game/common/TransformUtils.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/PoseLevelGenerator.h"
#include "game/posing/PuppetUtils.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

using G = RagdollPoseLevelGenerator;
const engine::TypeRegistration<G, Generator> registration("RagdollPoseLevelGenerator", [](auto& t) {
  t.field("templateGuidePoint", &G::templateGuidePoint)
      .field("originalPoseNormalizedTime", &G::originalPoseNormalizedTime)
      .field("targetPoseNormalizedTime", &G::targetPoseNormalizedTime)
      .field("types", &G::types)
      .field("optionalOriginTransform", &G::optionalOriginTransform)
      .field("optionalTargetTransform", &G::optionalTargetTransform)
      .field("measureUsingCrossLine", &G::measureUsingCrossLine)
      .field("step", &G::step)
      .field("avoidWaiting", &G::avoidWaiting)
      .field("animator", &G::animator)
      .operation("generate", &G::generate);
});

// The enum value is used as an index, so the name table has to list the limbs in enum order.
std::string limbName(Limb limb) { return engine::EnumNames<Limb>::names[static_cast<size_t>(limb)].first; }

}  // namespace

void RagdollPoseLevelGenerator::generate() {
  if (!engine::Application::isPlaying()) {
    engine::Log::error(PoseLevelGenerator::kNotPlayingError);
    return;
  }
  startRoutine(doGenerate());
}

// The stages await this instead of nextFrame(), so one flag removes their waits: with avoidWaiting
// it returns before its first suspension.
engine::Routine RagdollPoseLevelGenerator::pause(int frames) {
  if (avoidWaiting) co_return;
  for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
}

// Sets the step's time first, then updates the animator by 0 seconds, so that the pose is
// evaluated without time moving past the requested moment.
void RagdollPoseLevelGenerator::poseAt(float stepTime) {
  if (step) step->setTime(stepTime);
  if (animator) animator->update(0.0f);
}

// Only creates the snapshot and binds the solver. The caller runs generate() on it while the
// character is in the pose to be recorded. Without an animator the solver stays null.
IKBoneOrientationCache* RagdollPoseLevelGenerator::newSnapshot(const char* name, engine::SceneObject& container) {
  auto* snapshot = engine::SceneObject::create(name, &container.transform())->addComponent<IKBoneOrientationCache>();
  snapshot->ik = animator ? animator->getComponent<engine::BipedIK>() : nullptr;
  return snapshot;
}

void RagdollPoseLevelGenerator::reportMissingLimb(Limb limb, const char* why) const {
  engine::Log::error(engine::CallGuard::describe(this) + ": " + why + " for the limb " + limbName(limb) +
                     "; it gets no guide point and its bone is measured instead");
}

// Works from the puppet to the limb's muscle and its body, and copies the template only once that
// body is known. A null result keeps the effector out of the guide point map.
RagdollGuidePoint* RagdollPoseLevelGenerator::newGuidePoint(engine::SceneObject& container,
                                                            engine::RagdollPuppet* puppet,
                                                            engine::BipedEffector effector) {
  const Limb limb = PuppetUtils::convertIKEffectorToLimb(effector);
  if (!puppet) {
    reportMissingLimb(limb, "the character has no ragdoll puppet");
    return nullptr;
  }
  engine::PuppetMuscle* muscle = PuppetUtils::getLimbMuscle(*puppet, limb);
  engine::Rigidbody* body = muscle ? muscle->rigidbody() : nullptr;
  if (!body) {
    reportMissingLimb(limb, "the ragdoll puppet has no muscle");
    return nullptr;
  }
  if (!templateGuidePoint) return nullptr;
  engine::SceneObject* copy = engine::instantiate(templateGuidePoint->object(), &container.transform(), false);
  copy->setName(templateGuidePoint->object().name());
  copy->setActive(true);
  auto* point = copy->getComponent<RagdollGuidePoint>();
  engine::ConfigurableJoint* joint = point ? point->getJoint() : nullptr;
  if (!joint) {
    engine::Log::error(engine::CallGuard::describe(this) + ": the guide-point template \"" +
                       templateGuidePoint->object().name() + "\" has no configurable joint to hold the limb " +
                       limbName(limb) + "; it gets no guide point");
    // The copy is already a child of the container. With avoidWaiting the next stages run without
    // a frame passing, so the rejected copy has to be gone at once.
    engine::destroyImmediate(copy);
    return nullptr;
  }
  point->limb = limb;
  point->effectorType = effector;
  // This ties the limb to the point: the muscle's body becomes the other end of the control body's
  // joint.
  joint->connectedBody = body;
  return point;
}

engine::Routine RagdollPoseLevelGenerator::doGenerate() {
  // Repeats the test of generate() because this routine is public and can be started directly.
  if (!engine::Application::isPlaying()) {
    engine::Log::error(PoseLevelGenerator::kNotPlayingError);
    co_return;
  }
  // The level's puppets are switched off only when the generation spreads over frames; with
  // avoidWaiting they stay as they are.
  if (!avoidWaiting)
    if (auto* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true)) {
      std::vector<engine::RagdollPuppet*> puppets;
      TransformUtils::findAll<engine::RagdollPuppet>(level->transform(), puppets);
      for (engine::RagdollPuppet* puppet : puppets) puppet->object().setActive(false);
    }
  // Has to come before the target pose is sampled, so that the snapshot records the character at
  // this place.
  if (animator && optionalTargetTransform) {
    animator->transform().setPosition(optionalTargetTransform->position());
    animator->transform().setRotation(optionalTargetTransform->rotation());
  }
  engine::SceneObject* container = engine::SceneObject::create("");
  // Switched off before it gets components and children, so that half-built content does not go
  // live during the pauses.
  container->setActive(false);
  container->addComponent<CancelOverlapingGuidePoints>();
  container->transform().setParent(&transform(), true);
  generatedSceneObject = container;
  // The raw pointer would dangle if the container were destroyed during a wait; the Ref turns null
  // and is tested before the next use.
  engine::Ref<engine::SceneObject> containerRef = container;
  co_await pause(2);

  poseAt(targetPoseNormalizedTime);
  // pause() counts frames only. Here the last wait runs to the end of the frame, so that the
  // snapshot is taken after that frame's work.
  if (!avoidWaiting) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
  }
  if (!containerRef) co_return;
  IKBoneOrientationCache* target = newSnapshot("Target Orientation", *container);
  target->generate();
  engine::Ref<IKBoneOrientationCache> targetRef = target;
  co_await pause(1);

  // The origin pose comes second because the last pose set is the one the character keeps. With an
  // origin time of 0.2 and a target time of 0.8 it is put at 0.8 and recorded, then at 0.2 and
  // recorded, and is left at 0.2.
  poseAt(originalPoseNormalizedTime);
  co_await pause(1);
  if (!containerRef || !targetRef) co_return;
  IKBoneOrientationCache* origin = newSnapshot("Original Orientation", *container);
  origin->transform().setLocalPosition(engine::Vec3(0.0f));
  origin->generate();
  engine::Ref<IKBoneOrientationCache> originRef = origin;

  // The search starts at the animator's parent, so it also reaches a puppet that is a sibling of
  // the character. Without an animator or a parent there is no puppet, and each entry of `types`
  // then logs an error.
  engine::Transform* around = animator ? animator->transform().parent() : nullptr;
  auto* puppet = around ? TransformUtils::find<engine::RagdollPuppet>(around, kPuppetSearchDepth) : nullptr;
  // Keyed by effector: a limb without a point has no entry, and if an effector is listed twice the
  // later point takes the entry.
  std::map<engine::BipedEffector, engine::Ref<GuidePoint>> guidePoints;
  for (engine::BipedEffector effector : types)
    if (RagdollGuidePoint* point = newGuidePoint(*container, puppet, effector)) guidePoints[effector] = point;
  co_await pause(1);
  if (!containerRef || !targetRef || !originRef) co_return;

  // Needs both snapshots and the finished guide points, so it cannot move ahead of the stages
  // above.
  auto* planes = container->addComponent<IKGuidePointTouchPlaneConfigurator>();
  planes->sourcePose = origin;
  planes->targetPose = target;
  planes->generateForRagdollGuidePoints();
  engine::Ref<IKGuidePointTouchPlaneConfigurator> planesRef = planes;

  engine::SceneObject* holder = engine::SceneObject::create("IKProgressProvider", &container->transform());
  auto* progress = holder->addComponent<IKProgressProvider>();
  container->addComponent<ProgressProviderContainer>()->progressProvider = progress;
  // The target snapshot moves under the progress object because it outlives the generation, unlike
  // the origin snapshot.
  target->transform().setParent(&holder->transform(), true);
  progress->types = types;
  progress->autoAssignToParentCompositeProvider = true;
  progress->measureUsingControlPoints = true;
  progress->measureUsingCrossLine = measureUsingCrossLine;
  progress->guidePointMap = std::move(guidePoints);
  co_await pause(2);

  // Both were needed only while generating. The origin snapshot has an object of its own, which
  // goes as a whole; the configurator sits on the container, so only the component may be
  // destroyed. Either can have vanished during the pause.
  if (originRef) engine::destroy(&originRef->object());
  if (planesRef) engine::destroy(planesRef.get());
}

}  // namespace vandoly
