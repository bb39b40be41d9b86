// Ragdoll guide points on a small jointed rig built in code: a kinematic
// "Parent" body, a "Limb" body jointed to it 0.5 below, and a guide point on
// the limb whose control body is jointed to the limb. Touches go straight to
// the point's handlers; the layers come from the game's layer table.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/ControlPointRagdollStretchingLimiter.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/PuppetGuidePoint.h"
#include "game/posing/RagdollCollisionProgressProviderBehavior.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/CollisionTriggerProgressProvider.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Checks how ragdoll guide points and their helpers act on a physics rig small enough for
// distances to be worked out by hand. The constructor builds the parent and the limb, makePoint()
// adds a guide point that stays inactive, and start() activates it and runs two frames. Fields the
// point reads when it starts therefore have to be set between those two calls. After that, tests
// call the touch handlers directly, move bodies by hand or set the trigger flag, then step frames
// so that physics and delayed work catch up.
class RagdollGuidePointTest : public testing::StickFigureScene {
 protected:
  static constexpr float kLimbMass = 2.0f;

  RagdollGuidePointTest() {
    parent = &makeObject("Parent");
    parent->transform().setPosition({0.0f, 1.0f, 0.0f});
    parent->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    limb = &makeObject("Limb");
    limb->transform().setPosition({0.0f, 0.5f, 0.0f});
    limbBody = limb->addComponent<engine::Rigidbody>();
    // Without gravity the limb stays 0.5 below its parent unless a test or the guide point moves
    // it.
    limbBody->setUseGravity(false);
    limbBody->setMass(kLimbMass);
    lock(*limb->addComponent<engine::ConfigurableJoint>(), parent->getComponent<engine::Rigidbody>());
  }

  // Locks the three linear axes only, so the body keeps its offset from `to`; the angular motions
  // are left as they were. The connected body is also the link by which a point's limb and the
  // bone above it can be found.
  static void lock(engine::ConfigurableJoint& joint, engine::Rigidbody* to) {
    joint.xMotion = joint.yMotion = joint.zMotion = engine::ConfigurableJointMotion::Locked;
    joint.connectedBody = to;
  }

  // The guide point on the limb, inactive until `start`; its control body
  // carries the trigger provider and the collision behaviour.
  template <typename Point = RagdollGuidePoint>
  Point& makePoint(bool withLimiter = false) {
    pointObject = &makeObject("Guide Point");
    // Inactive before anything is added, so the point first starts in start(), after the test has
    // set its fields.
    pointObject->setActive(false);
    pointObject->transform().setPosition(limb->transform().position());
    pointObject->addComponent<TouchPlane>();
    engine::SceneObject& control = makeObject("Control Point", pointObject);
    controlBody = control.addComponent<engine::Rigidbody>();
    controlBody->setUseGravity(false);
    control.addComponent<engine::SphereCollider>()->setRadius(0.03f);
    lock(*control.addComponent<engine::ConfigurableJoint>(), limbBody);
    trigger = control.addComponent<CollisionTriggerProgressProvider>();
    behaviour = control.addComponent<RagdollCollisionProgressProviderBehavior>();
    Point* point = pointObject->addComponent<Point>();
    point->controlPoint = &control.transform();
    // No waiting before the snap, so a couple of frames are enough to see the effect of a release.
    point->delayBeforeSnappingToLimb = 0.0f;
    // Added while the object is still inactive, so the limiter starts along with the guide point.
    if (withLimiter) limiter = pointObject->addComponent<ControlPointRagdollStretchingLimiter>();
    return *point;
  }
  void start() {
    pointObject->setActive(true);
    stepFrames(2);
  }
  // A collider without a rigid body, so it stays where it is put. The layer name must exist in the
  // game's layer table, as the raycasts select by layer.
  engine::SceneObject& box(const char* name, const char* layer, Vec3 at, Vec3 size) {
    engine::SceneObject& o = makeObject(name);
    o.setLayer(engine::Physics::nameToLayer(layer));
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }

  engine::SceneObject* parent = nullptr;
  engine::SceneObject* limb = nullptr;
  engine::Rigidbody* limbBody = nullptr;
  engine::SceneObject* pointObject = nullptr;
  engine::Rigidbody* controlBody = nullptr;
  CollisionTriggerProgressProvider* trigger = nullptr;
  RagdollCollisionProgressProviderBehavior* behaviour = nullptr;
  ControlPointRagdollStretchingLimiter* limiter = nullptr;
};

TEST_F(RagdollGuidePointTest, SettlesOnTheLimbWithItsReferencesAndTheDefaultImpenetrableLayers) {
  RagdollGuidePoint& point = makePoint();
  EXPECT_FALSE(point.initialized);
  start();
  EXPECT_TRUE(point.initialized);
  EXPECT_EQ(point.rb.get(), controlBody);
  EXPECT_EQ(point.limbBody(), limbBody);
  EXPECT_EQ(point.distanceBone.get(), &parent->transform()) << "the body the limb hangs on";
  EXPECT_EQ(point.progressBehavior.get(), behaviour);
  EXPECT_EQ(behaviour->guidePoint.get(), &point);
  EXPECT_EQ(point.impenetrableLayerMasks, engine::Physics::getMask({"Obstacle", "Water"}));
  EXPECT_FALSE(controlBody->isKinematic());

  point.handleTouchToggled(Vec3(0.0f), true);
  EXPECT_TRUE(controlBody->isKinematic()) << "kinematic while held";
  point.handleTouchToggled(Vec3(0.0f), false);
  EXPECT_FALSE(controlBody->isKinematic());
}

TEST_F(RagdollGuidePointTest, ItsCircleEvaluatesEveryFrameAsPhysicsMovesTheLimb) {
  RagdollGuidePoint& ragdoll = makePoint();
  auto* plain = makeObject("Plain Point").addComponent<GuidePoint>();
  std::vector<GuidePointSprite*> circles;
  // Both kinds of point go through the same steps, so the different flag can only come from the
  // type of the point. The cast gives the braced list one common element type.
  for (GuidePoint* point : {static_cast<GuidePoint*>(&ragdoll), plain}) {
    auto* circle = makeObject("Circle").addComponent<GuidePointSprite>();
    circle->guidePoint = point;
    circles.push_back(circle);
  }
  start();
  EXPECT_TRUE(circles[0]->alwaysUpdate);
  EXPECT_FALSE(circles[1]->alwaysUpdate);
}

// snapToBounds() returns either the requested position or the current one; it doesn't shorten the
// move to fit. The wall's near face is 0.9 away (1.0 less half of 0.2) and the pond's 2.9, so the
// default ray reaches the first but not the second. At a length of 0.5 it misses the wall as well.
TEST_F(RagdollGuidePointTest, AMoveTowardAnObstacleWithinTheRayIsRefusedWhole) {
  RagdollGuidePoint& point = makePoint();
  start();
  const Vec3 at = point.controlPoint->position();
  box("Wall", "Obstacle", at + Vec3(1.0f, 0.0f, 0.0f), Vec3(0.2f, 2.0f, 2.0f));
  box("Pond", "Water", at + Vec3(0.0f, 0.0f, 3.0f), Vec3(2.0f, 2.0f, 0.2f));
  stepFrames(2);
  EXPECT_EQ(point.snapToBounds(at + Vec3(0.1f, 0.0f, 0.0f)), at) << "the wall is 1 unit ahead";
  EXPECT_EQ(point.snapToBounds(at + Vec3(-0.1f, 0.0f, 0.0f)), at + Vec3(-0.1f, 0.0f, 0.0f));
  EXPECT_EQ(point.snapToBounds(at + Vec3(0.0f, 0.0f, 0.1f)), at + Vec3(0.0f, 0.0f, 0.1f)) << "the pond is 3 away";
  point.impenetrableObstacleRaycastLength = 0.5f;
  EXPECT_EQ(point.snapToBounds(at + Vec3(0.1f, 0.0f, 0.0f)), at + Vec3(0.1f, 0.0f, 0.0f)) << "beyond a shorter ray";
}

TEST_F(RagdollGuidePointTest, ADragBeyondTheBoneLimitDragsTheLimbsParentAlong) {
  RagdollGuidePoint& point = makePoint();
  point.maxDistanceFromBone = 0.5f;
  start();
  const Vec3 from = parent->transform().position();
  // 0.8 from the parent with a limit of 0.5. The target itself is accepted, and the parent makes
  // up the difference by moving 0.3 towards it.
  const Vec3 to = from + Vec3(0.8f, 0.0f, 0.0f);
  EXPECT_EQ(point.snapToBounds(to), to);
  EXPECT_NEAR(engine::math::distance(parent->transform().position(), to), 0.5f, 1e-5f);
  EXPECT_NEAR(parent->transform().position().x, from.x + 0.3f, 1e-5f);

  point.maintainOriginalPositionWhenTouchDown.z = true;
  point.maintainedOriginalPositionOffset = Vec3(0.0f, 0.0f, 0.25f);
  // The request is 1.0 along z, but the maintained axis ignores it and gives the original z plus
  // the 0.25 offset.
  const Vec3 kept = point.snapToBounds(to + Vec3(0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(kept.z, point.originalPosition.z + 0.25f) << "the maintained axis";
}

TEST_F(RagdollGuidePointTest, AReleaseOnAPlainPlaneDoesNotGlideAndTheLeashHoldsFromTheNextStep) {
  RagdollGuidePoint& point = makePoint();
  // The locked joint would hold the control body to the limb. Without it the body can be placed 1
  // unit from the parent, well beyond the leash of 0.3.
  engine::destroyImmediate(controlBody->getComponent<engine::ConfigurableJoint>());
  point.maxDistanceFromBone = 0.3f;
  start();
  // Assigned by hand, since the joint that tied the control body to the limb is gone.
  point.distanceBone = &parent->transform();
  point.handleTouchToggled(Vec3(0.0f), true);
  controlBody->setPosition(parent->transform().position() + Vec3(1.0f, 0.0f, 0.0f));
  stepFrames(3);
  EXPECT_NEAR(engine::math::distance(point.controlPoint->position(), parent->transform().position()), 1.0f, 1e-4f)
      << "no leash while held";
  // The release has to bring the body back from 1.0 to 0.3 through the leash alone. The missing
  // tween below shows that no glide took part.
  point.handleTouchToggled(Vec3(0.0f), false);
  EXPECT_TRUE(point.movingToBone) << "until the end of the frame";
  stepFrames(3);
  EXPECT_FALSE(point.movingToBone);
  EXPECT_FALSE(point.movingToBoneTween);
  EXPECT_NEAR(engine::math::distance(point.controlPoint->position(), parent->transform().position()), 0.3f, 0.01f);
}

TEST_F(RagdollGuidePointTest, TheMassWhenLiftedAppliesOnlyWhileReleased) {
  RagdollGuidePoint& point = makePoint();
  // Set before start(), because the lifted mass already applies to a point that has never been
  // touched.
  point.massWhenTouchLifted = 0.2f;
  start();
  EXPECT_FLOAT_EQ(controlBody->mass(), 0.2f);
  point.handleTouchToggled(Vec3(0.0f), true);
  EXPECT_FLOAT_EQ(controlBody->mass(), point.originalMass);
  // A cancelled touch must end like a release: lifted mass back on, body no longer kinematic.
  point.cancelTouch();
  EXPECT_FLOAT_EQ(controlBody->mass(), 0.2f);
  EXPECT_FALSE(controlBody->isKinematic());
}

TEST_F(RagdollGuidePointTest, TheCollisionBehaviourCompletesOnlyWhenStillInsideASecondLater) {
  RagdollGuidePoint& point = makePoint();
  start();
  // Progress counts down: 1 while the trigger is empty, 0 once something is inside.
  EXPECT_FLOAT_EQ(point.getProgress(), 1.0f);
  // The call only begins an attempt and returns false. The trigger decides about a second later,
  // so the wait of 1.1 s covers it.
  EXPECT_FALSE(point.autocomplete(0.5f));
  stepSeconds(1.1f);
  EXPECT_FALSE(point.autocompleted) << "the trigger was still empty";
  EXPECT_FALSE(behaviour->autocompleting);
  EXPECT_FLOAT_EQ(limbBody->mass(), kLimbMass);

  // Set directly, so no real collision has to be staged.
  trigger->insideTrigger = true;
  EXPECT_FLOAT_EQ(point.getProgress(), 0.0f);
  point.autocomplete(0.5f);
  point.autocomplete(0.5f);  // one attempt at a time
  stepSeconds(1.1f);
  EXPECT_TRUE(point.autocompleted);
  // 2 becomes 20. Had both calls above been carried out, the weight would have been multiplied
  // twice, to 200.
  EXPECT_FLOAT_EQ(limbBody->mass(), kLimbMass * 10.0f);
  EXPECT_FALSE(controlBody->isKinematic());
  // Masking with FreezePosition ignores any rotation flags. What remains is x and z, so the body
  // can still move along y.
  EXPECT_EQ(
      static_cast<int>(controlBody->constraints()) & static_cast<int>(engine::RigidbodyConstraints::FreezePosition),
      static_cast<int>(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezePositionZ));

  engine::destroy(pointObject);
  stepFrames(1);
  EXPECT_FLOAT_EQ(limbBody->mass(), kLimbMass) << "removing the step's content gives the limb its mass back";
}

TEST_F(RagdollGuidePointTest, TheWeighedLimbKeepsAMassSomethingElseRestoredMeanwhile) {
  RagdollGuidePoint& point = makePoint();
  start();
  trigger->insideTrigger = true;
  point.autocomplete(0.5f);
  stepSeconds(1.1f);
  ASSERT_TRUE(point.autocompleted);
  // 3 is neither the original 2 nor the weighed 20. Removing the point must leave it alone instead
  // of writing the original mass back over it.
  limbBody->setMass(3.0f);
  engine::destroy(pointObject);
  stepFrames(1);
  EXPECT_FLOAT_EQ(limbBody->mass(), 3.0f);
}

TEST_F(RagdollGuidePointTest, TheStretchingLimiterKeepsTheDragWithinReachAndStopsAStretchedLimb) {
  RagdollGuidePoint& point = makePoint(true);
  // A kinematic limb isn't dragged along by the joint, so the distances below change only when the
  // test moves it.
  limbBody->setIsKinematic(true);
  start();
  engine::Transform* pulling = limiter->transformedControlPoint.get();
  ASSERT_NE(pulling, nullptr);
  EXPECT_EQ(pulling->object().name(), "Control Point") << "the jointed body pulls the limb";
  EXPECT_EQ(point.controlPoint->object().name(), "TransformedControlPoint") << "the finger drags a bare point";
  point.handleTouchToggled(Vec3(0.0f), true);
  // Asks for a spot at least 3 units from the limb; the control point is held at 1.5.
  point.handleTouchMoved(Vec3(0.0f), Vec3(0.0f, -3.0f, 0.0f));
  const Vec3 limbAt = limb->transform().position();
  EXPECT_NEAR(engine::math::distance(point.controlPoint->position(), limbAt), 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(limiter->maxDistanceFromParentBone, 0.75f) << "1.5 × the rest distance 0.5";

  const Vec3 before = pulling->position();
  stepFrames(3);
  EXPECT_LT(engine::math::distance(pulling->position(), point.controlPoint->position()),
            engine::math::distance(before, point.controlPoint->position()))
      << "an unstretched limb follows the finger";

  // Puts the limb 0.8 below its parent, past the 0.75 limit, so from here on it counts as
  // stretched.
  limb->transform().setPosition(parent->transform().position() + Vec3(0.0f, -0.8f, 0.0f));
  stepFrames(3);
  // Taken after three frames so that movement already under way has ended. The same position after
  // three more shows a real stop.
  const Vec3 stretched = pulling->position();
  stepFrames(3);
  EXPECT_EQ(pulling->position(), stretched) << "at 1.6 × its rest distance the limb is not pulled further";
  EXPECT_FALSE(limiter->behind);

  // 0.2 above the limb is on the parent's side, 0.6 from the parent, so following the finger now
  // relieves the stretch.
  point.controlPoint->setPosition(limb->transform().position() + Vec3(0.0f, 0.2f, 0.0f));
  stepFrames(3);
  EXPECT_TRUE(limiter->behind);
  EXPECT_NE(pulling->position(), stretched) << "a finger back behind the limb is followed";
}

TEST_F(RagdollGuidePointTest, APuppetPointReleasedInTheAirStaysUnpinnedUntilOverTheGround) {
  engine::SceneObject& puppetObject = makeObject("Puppet");
  auto* puppet = puppetObject.addComponent<engine::RagdollPuppet>();
  // The limb must be below the puppet object before the point starts, as that is how the two are
  // connected here.
  limb->transform().setParent(&puppetObject.transform(), true);
  parent->getComponent<engine::Rigidbody>()->setIsKinematic(false);
  parent->getComponent<engine::Rigidbody>()->setUseGravity(false);
  // 1 unit thick and centred at -3, so its top is at -2.5, exactly 3 below the limb at 0.5.
  box("Ground", "Water", Vec3(0.0f, -3.0f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
  PuppetGuidePoint& point = makePoint<PuppetGuidePoint>();
  start();
  EXPECT_EQ(point.puppet.get(), puppet);
  // This puppet has no animator, so the error is expected and checked for.
  EXPECT_TRUE(log.contains(PuppetGuidePoint::kNoAnimatorError));
  EXPECT_EQ(point.groundLayerMasks, engine::LayerMask::only(engine::Physics::nameToLayer("Water")));

  point.heldPinWeight = 0.2f;
  point.handleTouchToggled(Vec3(0.0f), true);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 1.0f) << "from the end of the next frame";
  stepFrames(2);
  EXPECT_TRUE(point.unpinned);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 0.2f);

  point.handleTouchToggled(Vec3(0.0f), false);
  stepFrames(10);
  EXPECT_TRUE(point.unpinned) << "the ground is 3 below";
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 0.2f) << "as it was held";

  // All three bodies drop by the same 1.8, so the joints aren't pulled. The limb's height goes
  // from 0.5 to -1.3, which is 1.2 above the ground and within the 1.5 limit.
  for (engine::Rigidbody* body : {parent->getComponent<engine::Rigidbody>(), limbBody, controlBody})
    body->setPosition(body->position() + Vec3(0.0f, -1.8f, 0.0f));
  stepFrames(3);
  EXPECT_FALSE(point.unpinned) << "1.5 or less above the ground";
  // The pin weight returns gradually, so the full value is checked after slightly more than the
  // second it takes.
  stepSeconds(1.1f);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 1.0f) << "re-pinned over 1 s";
}

}  // namespace
}  // namespace vandoly
