// The ragdoll step's parts on the sample level's figure and puppet: the
// completion threshold, the pose generation and its missing-limb errors, the
// step-point configurations, the puppet utilities, the initialisation config
// and the puppet components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Vector.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "game/common/TransformUtils.h"
#include "game/components/LimitDistanceBetweenObjects.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKGuidePointTouchPlaneConfigurator.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/LimitDistanceRagdollStepPointConfiguration.h"
#include "game/posing/PuppetGuidePoint.h"
#include "game/posing/PuppetInitializationConfig.h"
#include "game/posing/RagdollPoseLevelGenerator.h"
#include "game/posing/SetLimbMassRagdollStepPointConfiguration.h"
#include "game/posing/SetPuppetLimbMappingWeight.h"
#include "game/posing/SetPuppetLimbPinWeight.h"
#include "game/posing/SetPuppetMappingWeight.h"
#include "game/posing/SetPuppetPinWeight.h"
#include "game/posing/SwitchIKToPuppet.h"
#include "game/posing/SwitchPuppetToIK.h"
#include "game/posing/TouchLine.h"
#include "game/posing/TouchLineRagdollStepPointConfiguration.h"
#include "game/posing/TransitionFromIKToHangingRagdoll.h"
#include "game/posing/TriggerEventOnPuppetState.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/Step.h"
#include "tests/game/posing/RagdollSampleScene.h"

namespace vandoly {
namespace {

using engine::BipedEffector;

class RagdollStepContentTest : public testing::RagdollSampleScene {
 protected:
  // A generation at run time (no waiting) from the step's animation under a
  // fresh object beside the step point.
  RagdollPoseLevelGenerator& generate(std::vector<BipedEffector> types) {
    // The holder hangs under the step point's object, and the inputs are set before generate()
    // runs. The base fixture has already filled the template slot and found the player's animator.
    engine::SceneObject& holder = makeObject("Generator", &point->object());
    auto* generator = holder.addComponent<RagdollPoseLevelGenerator>();
    generator->step = point->step;
    generator->animator = player->animator;
    generator->templateGuidePoint = references->puppetGuidePoint->getComponent<RagdollGuidePoint>();
    generator->types = std::move(types);
    generator->targetPoseNormalizedTime = point->stepTime;
    // The two pose times differ on purpose: the target comes from the point's step time, the
    // origin from 0.1. The empty-list test below expects the step to be left at 0.1, the origin.
    generator->originalPoseNormalizedTime = 0.1f;
    // Without waiting the result is complete when generate() returns, and the tests read
    // generatedSceneObject straight away without stepping a frame.
    generator->avoidWaiting = true;
    generator->generate();
    return *generator;
  }
  // The container is still inactive after a generation, so the search has to reach inactive
  // objects too. Tests index the returned list, so its order matters: it is expected to follow the
  // order of the requested effectors.
  static std::vector<RagdollGuidePoint*> guidePointsIn(engine::SceneObject& container) {
    std::vector<RagdollGuidePoint*> found;
    TransformUtils::findAll<RagdollGuidePoint>(container.transform(), found, 5, true);
    return found;
  }
  // The path starts below the animator's transform. A wrong path fails on a null dereference, not
  // on an expectation.
  engine::SceneObject& boneObject(const char* path) { return player->animator->transform().find(path)->object(); }
};

TEST_F(RagdollStepContentTest, TheStepCompletesStrictlyAboveThreeQuartersOfThePoseProgress) {
  auto* measured = makeObject("Measured").addComponent<CustomValueProgressProvider>();
  EXPECT_FLOAT_EQ(point->getProgress(), 0.0f) << "without a provider";
  EXPECT_FALSE(point->checkDeactivation());
  // The provider measures what is left to do, and the point reports the complement. A provider
  // value of 0.25 gives 1 - 0.25 = 0.75, which is not above the threshold, while 0.2499 gives
  // 0.7501 and completes the step. Both 0.25 and 0.75 are exact in binary floating point, so the
  // boundary check does not hang on rounding.
  point->progressProvider = measured;
  measured->progress = 0.25f;
  EXPECT_FALSE(point->checkDeactivation()) << "exactly 0.75";
  measured->progress = 0.2499f;
  EXPECT_TRUE(point->checkDeactivation()) << "0.7501";
  EXPECT_EQ(point->getTutorialHelperText(), "DRAG TO MOVE");
}

TEST_F(RagdollStepContentTest, AnEmptyEffectorListGivesTheContainerSnapshotsAndProviderButNoGuidePoint) {
  RagdollPoseLevelGenerator& generator = generate({});
  ASSERT_NE(generator.generatedSceneObject, nullptr);
  engine::SceneObject& container = *generator.generatedSceneObject;
  // The generator hands its content over switched off, so nothing in it runs until someone
  // activates the container.
  EXPECT_FALSE(container.activeSelf());
  EXPECT_EQ(container.transform().parent(), &generator.transform());
  EXPECT_NE(container.getComponent<CancelOverlapingGuidePoints>(), nullptr);
  auto* progress = container.transform().find("IKProgressProvider")->object().getComponent<IKProgressProvider>();
  ASSERT_NE(progress, nullptr);
  // The container's provider must be the very IKProgressProvider found by name below it, not
  // merely one of the same type.
  EXPECT_EQ(container.getComponent<ProgressProviderContainer>()->progressProvider.get(), progress);
  EXPECT_TRUE(progress->measureUsingControlPoints);
  EXPECT_TRUE(progress->autoAssignToParentCompositeProvider);
  EXPECT_NE(container.transform().find("IKProgressProvider/Target Orientation"), nullptr);
  EXPECT_TRUE(guidePointsIn(container).empty());
  EXPECT_FLOAT_EQ(point->step->lastTime, 0.1f) << "the character ends in the origin pose";
  // The origin snapshot and the touch plane configurator are needed only for the generation. They
  // are looked for after a frame has passed, so their removal may be deferred to the end of the
  // frame.
  stepFrames(1);
  EXPECT_EQ(container.transform().find("Original Orientation"), nullptr);
  EXPECT_EQ(container.getComponent<IKGuidePointTouchPlaneConfigurator>(), nullptr);
}

TEST_F(RagdollStepContentTest, EachLimbGetsAGuidePointJointedToItsMuscleInListOrder) {
  // The two effectors cover both kinds of naming: LeftFoot keeps its name as a limb, while
  // RightShoulder becomes the limb RightUpperArm. The guide point keeps the original effector
  // beside the converted limb.
  RagdollPoseLevelGenerator& generator = generate({BipedEffector::LeftFoot, BipedEffector::RightShoulder});
  std::vector<RagdollGuidePoint*> points = guidePointsIn(*generator.generatedSceneObject);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0]->limb, Limb::LeftFoot);
  EXPECT_EQ(points[1]->limb, Limb::RightUpperArm);
  EXPECT_EQ(points[1]->effectorType, BipedEffector::RightShoulder);
  EXPECT_EQ(points[0]->object().name(), "Puppet Guide Point");
  // The bone is read after the generation, when the figure stands in the origin pose again. A
  // guide point left at the target pose would miss it by more than the tolerance, provided the
  // foot moves between the two poses.
  const engine::Vec3 foot = boneObject("Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot").transform().position();
  EXPECT_LT(engine::math::distance(points[0]->transform().position(), foot), 1e-3f)
      << "its plane starts on the foot of the origin pose the figure stands in";
  EXPECT_EQ(points[1]->getJoint()->connectedBody.get(),
            PuppetUtils::getLimbMuscle(*puppet, Limb::RightUpperArm)->rigidbody());
  auto* progress = generator.generatedSceneObject->getComponent<ProgressProviderContainer>()->progressProvider.get();
  // The provider finds guide points by effector, not by limb, so the map is keyed with the value
  // that was passed to the generator.
  const auto& map = dynamic_cast<IKProgressProvider*>(progress)->guidePointMap;
  EXPECT_EQ(map.at(BipedEffector::LeftFoot).get(), points[0]);
}

TEST_F(RagdollStepContentTest, WithoutAPuppetEveryLimbIsReportedOnceAndGetsNoGuidePoint) {
  // Deactivating the puppet's object is enough for the generator to treat the character as having
  // none; the component itself still exists.
  puppet->object().setActive(false);
  RagdollPoseLevelGenerator& generator = generate({BipedEffector::RightHand, BipedEffector::Body});
  EXPECT_TRUE(guidePointsIn(*generator.generatedSceneObject).empty());
  EXPECT_EQ(log.count("the character has no ragdoll puppet for the limb RightHand"), 1);
  // The message names the converted limb, so the effector Body is reported as Spine. Two effectors
  // give two messages, and the step point's name therefore appears twice in the log.
  EXPECT_EQ(log.count("the character has no ragdoll puppet for the limb Spine"), 1);
  EXPECT_EQ(log.count("ReachStepPoint"), 2) << "each names the step point";
  auto* progress = generator.generatedSceneObject->getComponent<ProgressProviderContainer>()->progressProvider.get();
  EXPECT_TRUE(dynamic_cast<IKProgressProvider*>(progress)->guidePointMap.empty()) << "the bones are measured";
}

TEST_F(RagdollStepContentTest, ALimbTheRagdollLacksIsReportedAndSkipped) {
  // The muscle list is copied, edited and set back as a whole. Dropping the foot group removes
  // both feet, yet only LeftFoot was asked for, so a single error is expected. LeftHand comes
  // after it in the list and must still get its guide point.
  std::vector<engine::PuppetMuscle> muscles = puppet->muscles();
  std::erase_if(muscles, [](const engine::PuppetMuscle& m) { return m.group == engine::MuscleGroup::Foot; });
  puppet->setMuscles(muscles);
  RagdollPoseLevelGenerator& generator = generate({BipedEffector::LeftFoot, BipedEffector::LeftHand});
  std::vector<RagdollGuidePoint*> points = guidePointsIn(*generator.generatedSceneObject);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0]->limb, Limb::LeftHand);
  EXPECT_EQ(log.count("the ragdoll puppet has no muscle for the limb LeftFoot"), 1);
}

TEST_F(RagdollStepContentTest, ASecondLimbMassPostconfigureKeepsTheMassRecordedFirst) {
  auto* config = point->object().addComponent<SetLimbMassRagdollStepPointConfiguration>();
  config->limb = Limb::RightHand;
  config->mass = 5.0f;
  engine::Rigidbody& hand = *handBody();
  const float authored = hand.mass();
  // The first call comes while the point has no puppet and must leave the mass alone, without
  // recording anything that would spoil the later calls.
  config->postconfigure(*point);
  EXPECT_FLOAT_EQ(hand.mass(), authored) << "the point has no puppet before its inputs";
  point->puppet = puppet;
  config->postconfigure(*point);
  EXPECT_FLOAT_EQ(hand.mass(), 5.0f);
  // By now the hand weighs 5. If this call recorded the current mass again, originalMass would
  // become 5 and cleanup would leave the hand at 5 instead of the authored value.
  config->postconfigure(*point);
  EXPECT_FLOAT_EQ(config->originalMass, authored);
  config->cleanup(*point);
  EXPECT_FLOAT_EQ(hand.mass(), authored);
}

TEST_F(RagdollStepContentTest, TheLeashAndTouchLineConfigurationsWorkOnTheGeneratedPoints) {
  RagdollPoseLevelGenerator& generator = generate({BipedEffector::LeftHand, BipedEffector::RightHand});
  // The test stands in for the point's own activation and hands it the container directly. The
  // point's guidePoints list is assigned only further down, after preconfigure has run, so
  // preconfigure has to work from the container.
  point->guidePointsContainer = generator.generatedSceneObject;
  auto* lines = point->object().addComponent<TouchLineRagdollStepPointConfiguration>();
  lines->tolerance = 0.4f;
  lines->preconfigure(*point);
  std::vector<RagdollGuidePoint*> points = guidePointsIn(*generator.generatedSceneObject);
  ASSERT_EQ(points.size(), 2u);
  for (RagdollGuidePoint* p : points) {
    auto* line = dynamic_cast<TouchLine*>(p->touchPlane.get());
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->sideMovementToleranceScale, 0.4f);
    // A TouchLine is itself a TouchPlane, so a count of one means the line is there and the former
    // plane is already gone, without a frame in between. Two planes on one object would leave it
    // unclear which one guides the finger.
    EXPECT_EQ(p->object().getComponents<TouchPlane>().size(), 1u) << "the plane is replaced";
  }

  // The leash works on the point's list of guide points, which is filled here by hand. Two points
  // make one pair and so one limit between their control points; the distance of 2 is the
  // configuration's default, as the test sets none.
  point->guidePoints.assign(points.begin(), points.end());
  auto* leash = point->object().addComponent<LimitDistanceRagdollStepPointConfiguration>();
  leash->postconfigure(*point);
  std::vector<LimitDistanceBetweenObjects*> limits = point->object().getComponents<LimitDistanceBetweenObjects>();
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(limits[0]->objectA.get(), points[0]->controlPoint.get());
  EXPECT_EQ(limits[0]->objectB.get(), points[1]->controlPoint.get());
  EXPECT_FLOAT_EQ(limits[0]->maxDistance, 2.0f);
  leash->cleanup(*point);
  // Cleanup's removal takes effect by the next frame, so the limits are counted only after one has
  // run.
  stepFrames(1);
  EXPECT_TRUE(point->object().getComponents<LimitDistanceBetweenObjects>().empty());
}

TEST_F(RagdollStepContentTest, PuppetUtilitiesReachTheLimbsByNameGroupAndEffector) {
  struct Case {
    BipedEffector effector;
    Limb limb;
  };
  // Body, the shoulders and the thighs change their names on the way to a limb; the hands and feet
  // keep theirs.
  for (const Case& c : std::vector<Case>{{BipedEffector::Body, Limb::Spine},
                                         {BipedEffector::LeftShoulder, Limb::LeftUpperArm},
                                         {BipedEffector::RightShoulder, Limb::RightUpperArm},
                                         {BipedEffector::LeftThigh, Limb::LeftUpperLeg},
                                         {BipedEffector::RightThigh, Limb::RightUpperLeg},
                                         {BipedEffector::LeftHand, Limb::LeftHand},
                                         {BipedEffector::RightHand, Limb::RightHand},
                                         {BipedEffector::LeftFoot, Limb::LeftFoot},
                                         {BipedEffector::RightFoot, Limb::RightFoot}})
    EXPECT_EQ(PuppetUtils::convertIKEffectorToLimb(c.effector), c.limb) << static_cast<int>(c.effector);

  const auto references = engine::BipedRagdollReferences::fromAnimator(*player->animator);
  EXPECT_EQ(PuppetUtils::getLimb(references, Limb::LeftUpperLeg), &boneObject("Hips/LeftUpperLeg").transform());
  EXPECT_EQ(PuppetUtils::getLimb(references, Limb::RightLowerLeg),
            &boneObject("Hips/RightUpperLeg/RightLowerLeg").transform());
  // LeftLowerLef is how the enumerator is spelled. It leads to the left lower leg bone, and code
  // that uses it must keep the spelling.
  EXPECT_EQ(PuppetUtils::getLimb(references, Limb::LeftLowerLef),
            &boneObject("Hips/LeftUpperLeg/LeftLowerLeg").transform());
  // A value outside the handled limbs gives null instead of some default bone, and so does a
  // muscle group the figure lacks, such as Tail below.
  EXPECT_EQ(PuppetUtils::getLimb(references, static_cast<Limb>(17)), nullptr);

  EXPECT_EQ(PuppetUtils::findLimbSceneObject(*puppet, engine::MuscleGroup::Hips), &boneObject("Hips"));
  EXPECT_EQ(PuppetUtils::findLimbSceneObject(*puppet, engine::MuscleGroup::Tail), nullptr);
  std::vector<engine::SceneObject*> hands;
  PuppetUtils::findLimbSceneObjects(*puppet, engine::MuscleGroup::Hand, hands);
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_EQ(hands[0]->name(), "LeftHand");
  EXPECT_EQ(hands[1]->name(), "RightHand");
  EXPECT_EQ(PuppetUtils::getLimbMuscle(*puppet, Limb::RightHand)->target->object().name(), "RightHand");

  // The lookup first gives null and then finds a behaviour added under the player's object, so an
  // earlier miss must not be remembered.
  EXPECT_EQ(PuppetUtils::getPuppetBehavior(*puppet), nullptr);
  auto* balance = makeObject("Balance", &player->object()).addComponent<engine::PuppetBehaviour>();
  EXPECT_EQ(PuppetUtils::getPuppetBehavior(*puppet), balance);
}

TEST_F(RagdollStepContentTest, TheInitialisationConfigStartsAnActivePuppetKinematicAndWakesItLater) {
  PuppetInitializationConfig config;
  config.switchToActiveOnInitialize = true;
  config.initialDelayToSwitchToActive = 0.5f;
  config.fadeInMappingWeightDuration = 0.25f;
  puppet->setMode(engine::PuppetMode::Active);
  puppet->setMappingWeight(0.8f);
  // An Active puppet is put to Kinematic with zero mapping weight at once, and the 0.8 it had is
  // kept as the goal of the later fade.
  config.initialize(*puppet);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Kinematic);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.0f);
  // The delay ends at 0.5 s and the fade lasts 0.25 s. At 0.55 s the puppet is Active with only a
  // small part of the fade done, and at 0.85 s the fade, due to end near 0.75 s, has reached 0.8
  // again.
  stepSeconds(0.55f);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Active);
  EXPECT_LT(puppet->mappingWeight(), 0.8f) << "fading back in";
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.8f);

  puppet->setMode(engine::PuppetMode::Kinematic);
  config.initialize(*puppet);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.8f) << "only an Active puppet is switched";
}

TEST_F(RagdollStepContentTest, HandingThePuppetBackToTheAnimationCalmsAnActivePuppetForOneFrame) {
  // Both starting modes are tried because the setter has to restore the mode it found. A puppet
  // that was Kinematic already must not come out Active.
  for (engine::PuppetMode mode : {engine::PuppetMode::Active, engine::PuppetMode::Kinematic}) {
    puppet->setMode(mode);
    puppet->setMappingWeight(1.0f);
    engine::SceneObject& holder = makeObject("Setter");
    // The holder stays inactive while the fields are filled in, so the setter starts with its
    // puppet and duration in place. With a duration of 0 the weight is applied during activation,
    // which is why it is checked before any frame.
    holder.setActive(false);
    auto* setter = holder.addComponent<SetPuppetMappingWeight>();
    setter->puppet = puppet;
    setter->duration = 0.0f;
    holder.setActive(true);
    EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.0f);
    EXPECT_EQ(puppet->mode(), engine::PuppetMode::Kinematic);
    stepFrames(2);
    EXPECT_EQ(puppet->mode(), mode) << "back as it was";
    // The setter is destroyed at once so that it cannot act on the puppet during the next round.
    engine::destroyImmediate(&holder);
  }
}

TEST_F(RagdollStepContentTest, LimbWeightSettersChangeTheListedLimbsAndTheOthersAsAsked) {
  const std::vector<engine::PuppetMuscle>& muscles = puppet->muscles();
  engine::Rigidbody* hand = handBody();
  // Collects one weight per muscle through a pointer to a member function, in the puppet's muscle
  // order, so the results can be compared index by index with the muscles.
  auto weightsOf = [&](float (engine::PuppetMuscle::*get)() const) {
    std::vector<float> w;
    for (const engine::PuppetMuscle& m : muscles) w.push_back((m.*get)());
    return w;
  };
  engine::SceneObject& holder = makeObject("Setters");
  holder.setActive(false);
  auto* mapping = holder.addComponent<SetPuppetLimbMappingWeight>();
  mapping->puppet = puppet;
  mapping->limbs = {hand};
  mapping->mappingWeight = 0.3f;
  mapping->allOtherLimbsMappingWeight = 0.6f;
  // With this flag off, the 0.6 for the other limbs must be ignored and they stay at 1. The pin
  // setter below keeps its default, which does touch the others: the hand gets 0.2 and the rest
  // 0.7.
  mapping->setAllOtherLimbs = false;
  auto* pin = holder.addComponent<SetPuppetLimbPinWeight>();
  pin->puppet = puppet;
  pin->limbs = {hand};
  pin->pinWeight = 0.2f;
  pin->allOtherLimbsPinWeight = 0.7f;
  holder.setActive(true);
  const std::vector<float> mapped = weightsOf(&engine::PuppetMuscle::mappingWeight);
  const std::vector<float> pinned = weightsOf(&engine::PuppetMuscle::pinWeight);
  for (size_t i = 0; i < muscles.size(); ++i) {
    const bool listed = muscles[i].rigidbody() == hand;
    EXPECT_FLOAT_EQ(mapped[i], listed ? 0.3f : 1.0f) << i;
    EXPECT_FLOAT_EQ(pinned[i], listed ? 0.2f : 0.7f) << i;
  }
}

TEST_F(RagdollStepContentTest, APuppetStateTriggerFiresOnItsFirstFrameWhenTheStateHoldsAlready) {
  engine::SceneObject& balanceObject = makeObject("Balance", &player->object());
  balanceObject.setActive(false);
  auto* balance = balanceObject.addComponent<engine::PuppetBehaviour>();
  // The behaviour is disabled before its object becomes active, so it never starts up and stays in
  // its initial state. The trigger, left on its default state to watch, must notice that this
  // state holds already, without waiting for a change.
  balance->setEnabled(false);
  balanceObject.setActive(true);
  auto* trigger = makeObject("Watcher").addComponent<TriggerEventOnPuppetState>();
  trigger->puppet = balance;
  int fired = 0;
  trigger->listeners.add([&fired] { ++fired; });
  stepFrames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(trigger->enabled()) << "only once";
}

TEST_F(RagdollStepContentTest, TheSwitchesHandTheFigureBetweenItsIKAndItsPuppetFrameByFrame) {
  engine::BipedIK& ik = *player->animator->getComponent<engine::BipedIK>();
  engine::SceneObject& balanceObject = makeObject("Balance", &player->object());
  auto* balance = balanceObject.addComponent<engine::PuppetBehaviour>();
  // The behaviour starts disabled and the puppet Kinematic, so that the switch has to change both
  // for the checks below to pass.
  balance->setEnabled(false);
  puppet->setMode(engine::PuppetMode::Kinematic);

  auto* toPuppet = makeObject("To Puppet").addComponent<SwitchIKToPuppet>();
  toPuppet->puppet = puppet;
  toPuppet->puppetBehaviour = balance;
  toPuppet->ik = &ik;
  // The hand-over is spread over three frames: first the puppet becomes Active and the behaviour
  // starts in its Puppet state, then the behaviour is unpinned, and only then is the IK turned
  // off. The IK still drives the figure while the puppet takes over.
  stepFrames(1);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Active);
  EXPECT_TRUE(balance->enabled());
  EXPECT_EQ(balance->state(), engine::PuppetBehaviourState::Puppet);
  stepFrames(1);
  EXPECT_EQ(balance->state(), engine::PuppetBehaviourState::Unpinned);
  EXPECT_TRUE(ik.enabled());
  stepFrames(1);
  EXPECT_FALSE(ik.enabled());

  auto* toIk = makeObject("To IK").addComponent<SwitchPuppetToIK>();
  toIk->puppet = puppet;
  toIk->puppetBehaviour = balance;
  toIk->ik = &ik;
  // The way back needs a single frame. The IK comes on at zero weight as the puppet goes Kinematic
  // and its behaviour is disabled, so the pose blends in instead of jumping.
  stepFrames(1);
  EXPECT_TRUE(ik.enabled());
  EXPECT_FLOAT_EQ(ik.positionWeight(), 0.0f);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Kinematic);
  EXPECT_FALSE(balance->enabled());
  // The 0.6 s cover the 0.5 s fade with room for its start one frame late.
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ik.positionWeight(), 1.0f) << "faded in over 0.5 s from the next frame";

  engine::SceneObject& hook = makeObject("Hook");
  // The hook starts inactive and the IK was switched on by the previous stage, so both must be
  // changed by the transition. It is checked right after activation, with no frame stepped:
  // everything has to happen while the object is being enabled.
  hook.setActive(false);
  engine::SceneObject& hanging = makeObject("Hanging");
  hanging.setActive(false);
  hanging.addComponent<TransitionFromIKToHangingRagdoll>()->ik = &ik;
  hanging.getComponent<TransitionFromIKToHangingRagdoll>()->configuredJoint = &hook.transform();
  hanging.getComponent<TransitionFromIKToHangingRagdoll>()->puppet = puppet;
  hanging.setActive(true);
  EXPECT_FALSE(ik.enabled());
  EXPECT_TRUE(hook.activeSelf());
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 1.0f);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 0.0f);
  EXPECT_FLOAT_EQ(puppet->muscleWeight(), 1.0f);
}

TEST_F(RagdollStepContentTest, APinWeightTweenStopsOnDeactivationOnlyWhenAsked) {
  for (bool kill : {false, true}) {
    // The round without killing ends at a weight of 0, so the weight is put back to 1 before the
    // next one.
    puppet->setPinWeight(1.0f);
    engine::SceneObject& holder = makeObject("Pin");
    holder.setActive(false);
    auto* setter = holder.addComponent<SetPuppetPinWeight>();
    setter->puppet = puppet;
    setter->pinWeight = 0.0f;
    setter->killTweenWhenDisabled = kill;
    holder.setActive(true);
    stepSeconds(0.2f);
    holder.setActive(false);
    // After 0.2 s the tween is under way but not finished. The value is taken after the
    // deactivation, so a killed tween must hold exactly this weight, while a surviving one needs
    // the following 0.5 s to arrive at 0.
    const float at = puppet->pinWeight();
    EXPECT_GT(at, 0.0f);
    stepSeconds(0.5f);
    if (kill)
      EXPECT_FLOAT_EQ(puppet->pinWeight(), at) << "killed where it was";
    else
      EXPECT_FLOAT_EQ(puppet->pinWeight(), 0.0f) << "tweens outlive their setter's deactivation";
    engine::destroyImmediate(&holder);
  }
}

}  // namespace
}  // namespace vandoly
