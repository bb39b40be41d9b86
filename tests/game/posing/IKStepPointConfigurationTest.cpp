// The configuration components of an IK step point, on a step point built by
// hand: guide points on a touch plane below it, a solver and a camera, the
// hooks called as the step point calls them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/components/LimitDistanceBetweenObjects.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKStepGuidePointLimitDistanceConfiguration.h"
#include "game/posing/IKStepGuidePointOrientToCameraConfiguration.h"
#include "game/posing/IKStepPoint.h"
#include "game/posing/IKStepPointAccumulatedProgressProviderConditionConfiguration.h"
#include "game/posing/IKStepPointGuidePointBoundaryRadiusConfiguration.h"
#include "game/posing/IKStepPointGuidePointConfiguration.h"
#include "game/posing/IKStepPointGuidePointEnableOutline.h"
#include "game/posing/IKStepPointGuidePointForceDeactivateWhenAutocompleted.h"
#include "game/posing/IKStepPointGuidePointGranularConfiguration.h"
#include "game/posing/IKStepPointGuidePointRotationConfiguration.h"
#include "game/posing/IKStepPointGuidePointSetLimbPullConfiguration.h"
#include "game/posing/IKStepPointLeadUpConfiguration.h"
#include "game/posing/IKStepPointBuidePointRotationWeightConfiguration.h"
#include "game/posing/TouchLine.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "game/timeline/ProgressProviderCondition.h"
#include "tests/game/posing/HookRecorder.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::BipedLimbChain;
using engine::Vec3;

// Counts forced completions instead of completing.
class RecordingIKStepPoint : public IKStepPoint {
 public:
  // A count rather than a flag, so that tests can tell a single forced completion from one
  // repeated every frame.
  int forcedDeactivations = 0;
  void forceDeactivate() override { ++forcedDeactivations; }
};

class IKStepPointConfigurationTest : public engine::testing::WorldTest {
 protected:
  // Builds the least a configuration may look up: a tagged main camera, a solver and a touch plane
  // under the step point. The camera is moved but not turned, so its angles are zero and a guide
  // point's own angles are its difference from the camera.
  IKStepPointConfigurationTest() : stepObject(makeObject("Step Point")) {
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<engine::Camera>();
    stepPoint = stepObject.addComponent<RecordingIKStepPoint>();
    stepPoint->ik = makeObject("Character").addComponent<engine::BipedIK>();
    plane = makeObject("Plane", &stepObject).addComponent<TouchPlane>();
  }

  // Places the object before adding the component, so the guide point starts out at its final
  // position. It hangs under the given plane, or the fixture's plane when none is given, and joins
  // stepPoint->guidePoints in call order, which the tests rely on when they index that list.
  IKGuidePoint& addGuidePoint(BipedEffector effector, Vec3 at = Vec3(0.0f), TouchPlane* on = nullptr) {
    engine::SceneObject& o = makeObject("Guide Point", &(on ? on : plane)->object());
    o.transform().setPosition(at);
    auto* point = o.addComponent<IKGuidePoint>();
    point->effectorType = effector;
    stepPoint->guidePoints.emplace_back(point);
    return *point;
  }

  // Puts the component on the step point's own object and hands it back, so that a test can set
  // its fields and then call the hooks itself.
  template <typename C>
  C& addConfiguration() {
    return *stepObject.addComponent<C>();
  }

  // A destroyed component is still listed by getComponents until a frame has passed, so those
  // already marked are left out.
  std::vector<LimitDistanceBetweenObjects*> liveLimits() const {
    std::vector<LimitDistanceBetweenObjects*> live;
    for (auto* limit : stepObject.getComponents<LimitDistanceBetweenObjects>())
      if (!limit->isPendingDestroy()) live.push_back(limit);
    return live;
  }

  engine::SceneObject& stepObject;
  RecordingIKStepPoint* stepPoint = nullptr;
  TouchPlane* plane = nullptr;
};

using testing::HookRecorder;

using IKStepPointHooksTest = engine::testing::WorldTest;

// A step point without a step generates nothing, so its inputs run
// postconfigure but never configure.
TEST_F(IKStepPointHooksTest, DisabledConfigurationsArePreconfiguredOnlyAndEnabledOnesFollowTheLife) {
  engine::SceneObject& o = makeObject("Step Point");
  // Inactive while the components are added, so that their fields and enabled states are settled
  // before the activation runs preconfigure.
  o.setActive(false);
  IKStepPoint* stepPoint = o.addComponent<IKStepPoint>();
  auto* leadUp = o.addComponent<IKStepPointLeadUpConfiguration>();
  leadUp->ratioToShowGuidePoints = 0.8f;
  leadUp->fasterLeadUp = true;
  leadUp->setEnabled(false);
  auto* disabled = o.addComponent<HookRecorder>();
  disabled->setEnabled(false);
  auto* enabled = o.addComponent<HookRecorder>();
  o.setActive(true);
  // The lead-up configuration is disabled and yet both of its settings arrived, because
  // preconfigure does not look at the enabled state. The faster lead-up shows as a scale of 100.
  EXPECT_FLOAT_EQ(stepPoint->ratioToShowGuidePoints, 0.8f);
  EXPECT_FLOAT_EQ(stepPoint->leadUpScale, 100.0f);

  ASSERT_TRUE(stepPoint->createSliders());
  stepFrames(3);
  // The reset is what triggers cleanup, and only for the enabled recorder. A disabled
  // configuration thus gets neither postconfigure nor cleanup, so whatever it must do while
  // disabled has to happen in preconfigure.
  stepPoint->reset();
  EXPECT_EQ(disabled->calls, std::vector<std::string>{"preconfigure"});
  EXPECT_EQ(enabled->calls, (std::vector<std::string>{"preconfigure", "postconfigure", "cleanup"}));
}

TEST_F(IKStepPointConfigurationTest, DistanceLimitsLeashConsecutiveControlPointsUntilTheReset) {
  // One guide point has no neighbour and gets no limit; three get two. The number of limits is the
  // number of points less one.
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    // The fixture's step point serves both rounds, so the points of the first must leave the list
    // before the second counts its own.
    stepPoint->guidePoints.clear();
    for (int i = 0; i < count; ++i) addGuidePoint(BipedEffector::LeftHand, Vec3(static_cast<float>(i), 0, 0));
    auto& configuration = addConfiguration<IKStepGuidePointLimitDistanceConfiguration>();
    configuration.postconfigure(*stepPoint);

    const std::vector<LimitDistanceBetweenObjects*> limits = liveLimits();
    ASSERT_EQ(limits.size(), static_cast<size_t>(count - 1));
    for (size_t i = 0; i < limits.size(); ++i) {
      EXPECT_EQ(limits[i]->maxDistance, 2.0f);
      // Limit i joins points i and i + 1, which makes a chain in list order: with three points,
      // 0-1 and 1-2 but not 0-2.
      EXPECT_EQ(limits[i]->objectA.get(), stepPoint->guidePoints[i]->controlPoint.get());
      EXPECT_EQ(limits[i]->objectB.get(), stepPoint->guidePoints[i + 1]->controlPoint.get());
    }
    configuration.cleanup(*stepPoint);
    // cleanup only marks the limits for destruction; they disappear from the object during the
    // next frame, which is why this check can use the unfiltered list.
    stepFrames(1);
    EXPECT_TRUE(stepObject.getComponents<LimitDistanceBetweenObjects>().empty());
    engine::destroy(&configuration);
  }
}

TEST_F(IKStepPointConfigurationTest, ADistanceLimitPullsADraggedControlPointBack) {
  IKGuidePoint& left = addGuidePoint(BipedEffector::LeftHand, Vec3(0, 0, 0));
  IKGuidePoint& right = addGuidePoint(BipedEffector::RightHand, Vec3(1, 0, 0));
  addConfiguration<IKStepGuidePointLimitDistanceConfiguration>().postconfigure(*stepPoint);
  // Gives the new limit a frame to start before the drag.
  stepFrames(1);
  right.controlPoint->setPosition({6, 0, 0});
  stepFrames(1);
  // The drag leaves the points 6 apart and one frame brings them to the limit of 2. Only the
  // distance is checked, so the test does not fix which of the two ends moves.
  EXPECT_NEAR(engine::math::distance(left.controlPoint->position(), right.controlPoint->position()), 2.0f, 1e-3f);
}

// The last check has the camera at 50 degrees: 100 - 50 leaves 50, which is within the limit,
// whereas 100 taken alone would fold to 80 and count as turned away.
TEST_F(IKStepPointConfigurationTest, TheCameraTestFoldsDifferencesAboveNinetyDegrees) {
  // A difference of 60 still counts as aligned and 61 does not, on whichever axis it occurs. Above
  // 90 the distance to 180 is used, so 170 becomes 10, 120 becomes 60 and 119 becomes 61. Likewise
  // 300 lies 60 short of a full turn and passes, while 299 lies 61 short and does not.
  const struct {
    Vec3 angles;
    bool differs;
  } cases[] = {
      {{0, 0, 0}, false},   {{0, 170, 0}, false}, {{0, 60, 0}, false},  {{0, 61, 0}, true},
      {{61, 0, 0}, true},   {{0, 0, 61}, true},   {{0, 120, 0}, false}, {{0, 119, 0}, true},
      {{0, 300, 0}, false}, {{0, 299, 0}, true},  {{0, -61, 0}, true},  {{180, 0, 180}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angles);
    EXPECT_EQ(IKStepGuidePointOrientToCameraConfiguration::differsFromCamera(c.angles, Vec3(0.0f)), c.differs);
  }
  // Differences are measured from the camera's own angles.
  EXPECT_FALSE(IKStepGuidePointOrientToCameraConfiguration::differsFromCamera({0, 100, 0}, {0, 50, 0}));
}

TEST_F(IKStepPointConfigurationTest, GuidePointsTurnedAwayFromTheCameraStayOrientedToIt) {
  IKGuidePoint& aligned = addGuidePoint(BipedEffector::LeftHand, Vec3(1, 0, 0));
  // 170 folds to 10, so this point counts as facing the camera although its angle is large.
  aligned.transform().setEulerAngles({0, 170, 0});
  IKGuidePoint& turned = addGuidePoint(BipedEffector::RightFoot, Vec3(2, 0, 0));
  turned.transform().setEulerAngles({61, 0, 0});
  // Moved off its guide point so that a change of parent that lost the world position would show
  // in the check below.
  turned.controlPoint->setPosition({2, 1, 0});

  auto& configuration = addConfiguration<IKStepGuidePointOrientToCameraConfiguration>();
  configuration.postconfigure(*stepPoint);
  // The list was empty before the call: the configuration fills it with the effectors its camera
  // test picked.
  EXPECT_EQ(configuration.effectorTypes, std::vector<BipedEffector>{BipedEffector::RightFoot});
  EXPECT_FALSE(aligned.keepOrientedToCamera);
  EXPECT_TRUE(turned.keepOrientedToCamera);
  // An oriented control point moves from its guide point to the plane and keeps its world
  // position. One that is not oriented stays a child of its guide point.
  EXPECT_EQ(turned.controlPoint->parent(), &plane->transform());
  EXPECT_VEC3_NEAR(turned.controlPoint->position(), Vec3(2, 1, 0));
  EXPECT_EQ(aligned.controlPoint->parent(), &aligned.transform());
}

TEST_F(IKStepPointConfigurationTest, AnAuthoredListOrNoOrientingSkipsTheCameraTest) {
  IKGuidePoint& hand = addGuidePoint(BipedEffector::LeftHand);
  IKGuidePoint& foot = addGuidePoint(BipedEffector::LeftFoot);
  // 90 degrees is above the limit of 60, so the camera test would pick this point if it ran.
  foot.transform().setEulerAngles({0, 90, 0});

  auto& configuration = addConfiguration<IKStepGuidePointOrientToCameraConfiguration>();
  configuration.orient = false;
  configuration.postconfigure(*stepPoint);
  EXPECT_TRUE(configuration.effectorTypes.empty());
  EXPECT_FALSE(foot.keepOrientedToCamera);

  configuration.orient = true;
  // A list that is already filled is taken as it stands. The hand is oriented although it faces
  // the camera, and the foot is not although it is turned away.
  configuration.effectorTypes = {BipedEffector::LeftHand};
  configuration.postconfigure(*stepPoint);
  EXPECT_TRUE(hand.keepOrientedToCamera);
  EXPECT_FALSE(foot.keepOrientedToCamera);
}

TEST_F(IKStepPointConfigurationTest, TheLimbPullBeforeTheFirstUseIsRestoredAtEveryReset) {
  engine::BipedIKLimb& leg = *stepPoint->ik->limb(BipedLimbChain::RightLeg);
  // 0.4 differs from both the untouched limb's 1.0 and the configured 0.1, so each check shows
  // which value was put back.
  leg.setPull(0.4f);
  auto& configuration = addConfiguration<IKStepPointGuidePointSetLimbPullConfiguration>();
  configuration.chainType = BipedLimbChain::RightLeg;
  configuration.pull = 0.1f;

  configuration.cleanup(*stepPoint);  // a reset before any use leaves the pull alone
  EXPECT_FLOAT_EQ(leg.pull(), 0.4f);
  // The first round records 0.4. The later rounds start from 1.0 and still end at 0.4, so the
  // value is captured once and is not overwritten by the next creation.
  for (int creation = 0; creation < 3; ++creation) {
    SCOPED_TRACE(creation);
    if (creation > 0) leg.setPull(1.0f);  // later changes in between are not remembered
    configuration.postconfigure(*stepPoint);
    EXPECT_FLOAT_EQ(leg.pull(), 0.1f);
    configuration.cleanup(*stepPoint);
    EXPECT_FLOAT_EQ(leg.pull(), 0.4f);
  }
  EXPECT_FLOAT_EQ(configuration.originalPull, 0.4f);
  // The other leg keeps its pull: only the limb named by chainType is touched.
  EXPECT_FLOAT_EQ(stepPoint->ik->limb(BipedLimbChain::LeftLeg)->pull(), 1.0f);
}

TEST_F(IKStepPointConfigurationTest, ForcedCompletionWaitsForTheWatchedGuidePoints) {
  IKGuidePoint& hand = addGuidePoint(BipedEffector::LeftHand);
  IKGuidePoint& foot = addGuidePoint(BipedEffector::LeftFoot);
  auto& configuration = addConfiguration<IKStepPointGuidePointForceDeactivateWhenAutocompleted>();
  configuration.effectors = {BipedEffector::LeftHand};
  stepFrames(1);
  EXPECT_EQ(stepPoint->forcedDeactivations, 0);  // nothing watched before the inputs exist

  configuration.postconfigure(*stepPoint);
  // The foot is not among the listed effectors, so its completion does not count.
  foot.autocompleted = true;
  stepFrames(2);
  EXPECT_EQ(stepPoint->forcedDeactivations, 0);
  hand.autocompleted = true;
  stepFrames(1);
  EXPECT_EQ(stepPoint->forcedDeactivations, 1);
  // The watch list is dropped as soon as it has fired. Without that, the hand would still be
  // complete in the next frame and the step point would be forced again.
  EXPECT_FALSE(configuration.guidePoints.has_value());
  stepFrames(2);
  EXPECT_EQ(stepPoint->forcedDeactivations, 1);

  // A reset drops the watch list before it is satisfied.
  hand.autocompleted = false;
  // The hand is unfinished again at this point, so the new list cannot fire before cleanup drops
  // it.
  configuration.postconfigure(*stepPoint);
  configuration.cleanup(*stepPoint);
  hand.autocompleted = true;
  stepFrames(2);
  EXPECT_EQ(stepPoint->forcedDeactivations, 1);
}

// An empty effector list selects no points here, unlike the boundary radius configuration, where
// it selects every point. A list that exists but is empty counts as fully completed and fires in
// the next frame; a list without a value means that nothing is being watched.
TEST_F(IKStepPointConfigurationTest, ForcedCompletionWithNoEffectorsWatchesNothingAndCompletesAtOnce) {
  addGuidePoint(BipedEffector::LeftHand);
  auto& configuration = addConfiguration<IKStepPointGuidePointForceDeactivateWhenAutocompleted>();
  configuration.postconfigure(*stepPoint);
  ASSERT_TRUE(configuration.guidePoints.has_value());
  EXPECT_TRUE(configuration.guidePoints->empty());
  stepFrames(1);
  EXPECT_EQ(stepPoint->forcedDeactivations, 1);
}

TEST_F(IKStepPointConfigurationTest, TheMovementConditionIsAddedPerCreationAndRemovedAtEveryReset) {
  engine::SceneObject& progressObject = makeObject("Progress", &stepObject);
  // The configuration looks for a progress provider under the step point and puts its own provider
  // on the same object, while the condition goes on the step point's object.
  progressObject.addComponent<CustomValueProgressProvider>();
  IKGuidePoint& hand = addGuidePoint(BipedEffector::LeftHand);
  IKGuidePoint& hidden = addGuidePoint(BipedEffector::RightHand);
  // Placed between the two active points, so that skipping it shows in the result: the hand
  // becomes the main moved transform and the foot the only additional one.
  hidden.object().setActive(false);
  IKGuidePoint& foot = addGuidePoint(BipedEffector::LeftFoot);
  auto& configuration = addConfiguration<IKStepPointAccumulatedProgressProviderConditionConfiguration>();
  configuration.requiredDistance = 4.0f;

  // Counts the added components that are not yet marked for destruction. One of each per round
  // proves that repeated creations do not pile up.
  auto live = [&]() {
    size_t providers = 0;
    for (auto* p : progressObject.getComponents<AccumulatedMovementProgressProvider>())
      providers += p->isPendingDestroy() ? 0 : 1;
    size_t conditions = 0;
    for (auto* c : stepObject.getComponents<ProgressProviderCondition>()) conditions += c->isPendingDestroy() ? 0 : 1;
    return std::pair(providers, conditions);
  };
  for (int creation = 0; creation < 3; ++creation) {
    SCOPED_TRACE(creation);
    configuration.postconfigure(*stepPoint);
    EXPECT_EQ(live(), std::pair(size_t{1}, size_t{1}));
    AccumulatedMovementProgressProvider& provider = *configuration.addedProvider;
    EXPECT_EQ(provider.requiredDistance, 4.0f);
    EXPECT_TRUE(provider.keepProgressInUpdate);
    EXPECT_EQ(provider.movedTransform.get(), hand.controlPoint.get());
    ASSERT_EQ(provider.optionalAdditionalMovedTransforms.size(), 1u);
    EXPECT_EQ(provider.optionalAdditionalMovedTransforms[0].get(), foot.controlPoint.get());
    // The step point must refer to the very condition that was added, and that condition to the
    // added provider; otherwise the movement would be measured without affecting autocompletion.
    EXPECT_EQ(stepPoint->autocompletionCondition.get(), configuration.addedCondition.get());
    EXPECT_EQ(configuration.addedCondition->progressProvider.get(), &provider);

    // The summed movement of both control points opens the condition.
    stepFrames(5);
    EXPECT_FALSE(stepPoint->autocompletionCondition->checkProgressCondition());
    hand.controlPoint->setPosition(hand.controlPoint->position() + Vec3(2, 0, 0));
    // 2 + 1.7 = 3.7 of the required 4, a progress of 0.925, so the condition opens a little before
    // the full distance. The hand alone would have covered only half of it.
    foot.controlPoint->setPosition(foot.controlPoint->position() + Vec3(0, 1.7f, 0));
    stepFrames(1);
    EXPECT_TRUE(stepPoint->autocompletionCondition->checkProgressCondition());

    // cleanup clears the step point's reference at once, whereas the two components are gone only
    // after the next frame.
    configuration.cleanup(*stepPoint);
    EXPECT_EQ(stepPoint->autocompletionCondition.get(), nullptr);
    stepFrames(1);
    EXPECT_EQ(live(), std::pair(size_t{0}, size_t{0}));
  }
}

TEST_F(IKStepPointConfigurationTest, TheMovementConditionNeedsAnActiveGuidePointAndAProvider) {
  auto& configuration = addConfiguration<IKStepPointAccumulatedProgressProviderConditionConfiguration>();
  configuration.postconfigure(*stepPoint);
  // There are no guide points at this stage either, yet only the provider is reported: that check
  // comes first and ends the call. The count of the other message stays at one below for the same
  // reason.
  EXPECT_EQ(log.count("no progress provider under the step point"), 1);

  makeObject("Progress", &stepObject).addComponent<CustomValueProgressProvider>();
  // A guide point exists but is inactive, which counts as having none. Neither a provider nor a
  // condition is left behind.
  addGuidePoint(BipedEffector::LeftHand).object().setActive(false);
  configuration.postconfigure(*stepPoint);
  EXPECT_EQ(log.count("no active guide point to measure"), 1);
  EXPECT_EQ(configuration.addedProvider.get(), nullptr);
  EXPECT_EQ(stepPoint->autocompletionCondition.get(), nullptr);
}

// Configurations that pick guide points by effector: an empty list selects
// every point, a list only its effectors; the single-effector ones only theirs.
TEST_F(IKStepPointConfigurationTest, EffectorSelection) {
  IKGuidePoint& hand = addGuidePoint(BipedEffector::LeftHand);
  IKGuidePoint& foot = addGuidePoint(BipedEffector::RightFoot);

  auto& everyRadius = addConfiguration<IKStepPointGuidePointBoundaryRadiusConfiguration>();
  everyRadius.boundaryRadius = 3.0f;
  everyRadius.configure(*stepPoint);
  EXPECT_EQ(hand.boundaryRadius, 3.0f);
  EXPECT_EQ(foot.boundaryRadius, 3.0f);
  // A second component of the same type narrows the choice to the foot. The hand keeps the 3 set
  // by the first, so points that are not selected are left alone instead of being set back.
  auto& footRadius = addConfiguration<IKStepPointGuidePointBoundaryRadiusConfiguration>();
  footRadius.effectors = {BipedEffector::RightFoot};
  footRadius.boundaryRadius = 1.0f;
  footRadius.configure(*stepPoint);
  EXPECT_EQ(hand.boundaryRadius, 3.0f);
  EXPECT_EQ(foot.boundaryRadius, 1.0f);

  auto& handRotation = addConfiguration<IKStepPointGuidePointRotationConfiguration>();
  handRotation.effectors = {BipedEffector::LeftHand};
  handRotation.rotation = {0, 90, 0};
  handRotation.postconfigure(*stepPoint);
  // A quarter turn about the y axis carries the forward direction from +z to +x; the foot, not
  // listed, still faces +z.
  EXPECT_VEC3_NEAR(hand.transform().forward(), Vec3(1, 0, 0));
  EXPECT_VEC3_NEAR(foot.transform().forward(), Vec3(0, 0, 1));

  // The test sets only an offset. The weight of 1 is the configuration's own default, and the hand
  // stays at 0.
  auto& rotationWeight = addConfiguration<IKStepPointBuidePointRotationWeightConfiguration>();
  rotationWeight.effector = BipedEffector::RightFoot;
  rotationWeight.rotationOffset = {10, 0, 0};
  rotationWeight.configure(*stepPoint);
  EXPECT_EQ(hand.rotationWeight, 0.0f);
  EXPECT_EQ(foot.rotationWeight, 1.0f);
  EXPECT_VEC3_NEAR(foot.rotationOffset, Vec3(10, 0, 0));

  auto& outline = addConfiguration<IKStepPointGuidePointEnableOutline>();
  outline.effectorType = BipedEffector::LeftHand;
  outline.configure(*stepPoint);
  EXPECT_TRUE(hand.showOutline);
  EXPECT_FALSE(foot.showOutline);
}

TEST_F(IKStepPointConfigurationTest, GeneratedGuidePointsGetTheTouchLineSettingsAndKeepTheirEaseWhenUnset) {
  // Guide points take their surface from the object they hang under, so one point here belongs to
  // the line and the other to the fixture's plane.
  auto* line = makeObject("Line", &stepObject).addComponent<TouchLine>();
  IKGuidePoint& onLine = addGuidePoint(BipedEffector::LeftHand, Vec3(0.0f), line);
  onLine.progressEase = engine::Ease::InSine;
  IKGuidePoint& onPlane = addGuidePoint(BipedEffector::RightHand);

  auto& configuration = addConfiguration<IKStepPointGuidePointConfiguration>();
  configuration.touchLineSideMovementToleranceScale = 0.7f;
  configuration.avoidGoingBeyondLineEnd = true;
  configuration.configure(*stepPoint);
  EXPECT_FLOAT_EQ(line->sideMovementToleranceScale, 0.7f);
  // No ease has been set on the configuration yet, so each point keeps its own: InSine given by
  // hand, Linear by default.
  EXPECT_EQ(onLine.progressEase, engine::Ease::InSine);
  EXPECT_EQ(onPlane.progressEase, engine::Ease::Linear);
  EXPECT_TRUE(onLine.allowAutocomplete);
  EXPECT_TRUE(onPlane.avoidGoingBeyondLineEnd);
  EXPECT_FALSE(onPlane.avoidGoingBeyondLineStart);

  // Once set, the ease overrides both points. disallowAutocompletion is written inverted, into
  // allowAutocomplete.
  configuration.progressEase = engine::Ease::OutQuad;
  configuration.disallowAutocompletion = true;
  configuration.configure(*stepPoint);
  EXPECT_EQ(onLine.progressEase, engine::Ease::OutQuad);
  EXPECT_EQ(onPlane.progressEase, engine::Ease::OutQuad);
  EXPECT_FALSE(onPlane.allowAutocomplete);
}

TEST_F(IKStepPointConfigurationTest, GranularEntriesPutTheFirstGuidePointOfTheirEffectorOnATouchLine) {
  // Both points share one effector on purpose: an entry applies to the first match in list order
  // and leaves the second alone.
  IKGuidePoint& first = addGuidePoint(BipedEffector::LeftHand);
  IKGuidePoint& second = addGuidePoint(BipedEffector::LeftHand);
  // A Ref reads as null once its target is destroyed, which the check at the end relies on.
  const engine::Ref<TouchPlane> oldPlane = plane;
  stepFrames(1);
  auto& configuration = addConfiguration<IKStepPointGuidePointGranularConfiguration>();
  IKStepPointGuidePointGranularConfiguration::Config entry;
  entry.effectorType = BipedEffector::LeftHand;
  entry.touchLineSideMovementToleranceScale = 0.5f;
  entry.avoidGoingBeyondLineStart = true;
  // Matches no guide point and stands first in the list, so the test also shows that an unmatched
  // entry does not stop the ones after it.
  IKStepPointGuidePointGranularConfiguration::Config missing;
  missing.effectorType = BipedEffector::Body;
  configuration.configs = {missing, entry};

  // In the second round the guide point already has a line from the first, so this covers repeated
  // creation as well.
  for (int creation = 0; creation < 2; ++creation) {
    SCOPED_TRACE(creation);
    configuration.postconfigure(*stepPoint);
    auto* line = dynamic_cast<TouchLine*>(first.touchPlane.get());
    ASSERT_NE(line, nullptr);
    // The line sits on the guide point's own object, not on the parent that carried the plane, so
    // its settings affect this point alone.
    EXPECT_EQ(&line->object(), &first.object());
    EXPECT_EQ(line->maxMovementDistancePerSecond, 10.0f);
    EXPECT_FLOAT_EQ(line->sideMovementToleranceScale, 0.5f);
    EXPECT_TRUE(first.avoidGoingBeyondLineStart);
    EXPECT_FALSE(first.avoidGoingBeyondLineEnd);
    EXPECT_FALSE(second.avoidGoingBeyondLineStart);
    stepFrames(1);
  }
  EXPECT_EQ(oldPlane.get(), nullptr);  // the old plane is gone
  // Two creations leave a single line on the object.
  EXPECT_EQ(first.object().getComponents<TouchLine>().size(), 1u);
}

}  // namespace
}  // namespace vandoly
