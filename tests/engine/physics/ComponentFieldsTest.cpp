/*
 * Checks that settings of physics components survive the two ways of making objects from data:
 * copying a template with instantiate() and reading JSON through ContentReader. Both tests set
 * distinctive values, put the result in the scene, compare the fields and then step the simulation
 * to see that the joint works with them. A last test looks up component types and field names in
 * the TypeRegistry, since content names them by string.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentReader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::testing {
namespace {

using ComponentFieldsTest = PhysicsTest;

// Throws for a reference that leads outside the content being read. The Swing test passes it to
// the reader, so its one reference has to be resolved among the objects in the JSON itself.
class NoOutsideReferences : public ReferenceResolver {
 public:
  Object* resolveOutside(const ReferenceText&) override { throw FieldError("no outside references here"); }
};

TEST_F(ComponentFieldsTest, InstantiatingATemplateCopiesBodyColliderAndJointSettings) {
  // Built on the stack and never added to a scene, which makes it a template: it can hold settings
  // but takes no part in the simulation.
  SceneObject crate("crate");
  auto* box = crate.addComponent<BoxCollider>();
  box->setSize(Vec3(2.0f, 1.0f, 1.0f));
  box->setCenter(Vec3(0.0f, 0.5f, 0.0f));
  auto* body = crate.addComponent<Rigidbody>();
  body->setMass(3.0f);
  // Rotation about y stays free, which is the axis the hinge turns about, so the motor is not
  // blocked by the constraints.
  body->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  auto* hinge = crate.addComponent<HingeJoint>();
  hinge->axis = kUp;
  hinge->useMotor = true;
  hinge->motor = JointMotor{45.0f, 10.0f};
  EXPECT_FALSE(body->isSimulated());  // a template outside any scene is not simulated

  SceneObject* copy = instantiate(crate, Vec3(4.0f, 2.0f, 0.0f), identityRotation());
  auto* copiedBox = copy->getComponent<BoxCollider>();
  auto* copiedBody = copy->getComponent<Rigidbody>();
  auto* copiedHinge = copy->getComponent<HingeJoint>();
  EXPECT_VEC3_NEAR(copiedBox->size(), Vec3(2.0f, 1.0f, 1.0f));
  EXPECT_VEC3_NEAR(copiedBox->center(), Vec3(0.0f, 0.5f, 0.0f));
  EXPECT_FLOAT_EQ(copiedBody->mass(), 3.0f);
  EXPECT_EQ(copiedBody->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  EXPECT_TRUE(copiedHinge->useMotor);
  EXPECT_FLOAT_EQ(copiedHinge->motor.targetVelocity, 45.0f);
  EXPECT_TRUE(copiedBody->isSimulated());
  // The bounds are right before a step is run: the copy stands at (4, 2, 0) and the box centre
  // lies 0.5 above it.
  EXPECT_VEC3_NEAR(copiedBox->bounds().center, Vec3(4.0f, 2.5f, 0.0f));
  Physics::setGravity(Vec3(0.0f));
  steps(50);
  // Being copied is not enough; the motor has to drive the copy to its target of 45 within one
  // second.
  EXPECT_NEAR(copiedHinge->velocity(), 45.0f, 1.0f);
}

TEST_F(ComponentFieldsTest, ContentSetsPhysicsFieldsByName) {
  ContentReader reader("Test/Swing", "Swing.json", Json::parse(R"({
    "name": "Swing",
    "components": [
      {"type": "Rigidbody", "fields": {"mass": 2.5, "isKinematic": true, "collisionDetectionMode": "Continuous",
                                       "constraints": "FreezeRotation"}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1.5, "direction": 2, "isTrigger": true}}],
    "children": [{"name": "Seat", "components": [
      {"type": "Rigidbody", "fields": {}},
      {"type": "ConfigurableJoint", "fields": {"connectedBody": "#", "anchor": [0, 1, 0], "xMotion": "Locked",
                                               "angularXMotion": "Limited", "lowAngularXLimit": -20,
                                               "angularXDrive": {"positionSpring": 50, "positionDamper": 5},
                                               "targetRotation": [0, 30, 0]}}]}]
  })"));
  // The order matters: build() makes the objects, readFields() then fills them in and can point at
  // an object that already exists, and takeRoots() hands the finished tree over to the scene.
  reader.build();
  NoOutsideReferences outside;
  reader.readFields(outside);
  SceneObject* swing = scene.addRoot(std::move(reader.takeRoots().front()));
  auto* body = swing->getComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass(), 2.5f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
  auto* capsule = swing->getComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction(), 2);
  EXPECT_TRUE(capsule->isTrigger());
  auto* joint = swing->transform().find("Seat")->object().getComponent<ConfigurableJoint>();
  // The text "#" on the seat's joint has become a pointer to the Rigidbody of the root object, the
  // type that the field asks for.
  EXPECT_EQ(joint->connectedBody.get(), body);
  EXPECT_EQ(joint->xMotion, ConfigurableJointMotion::Locked);
  EXPECT_EQ(joint->angularXMotion, ConfigurableJointMotion::Limited);
  EXPECT_FLOAT_EQ(joint->angularXDrive.positionSpring, 50.0f);
  // Three numbers in the content are Euler angles in degrees and end up as a rotation.
  EXPECT_ROT_NEAR(joint->targetRotation, math::fromEuler(0.0f, 30.0f, 0.0f));
  // The joint connects while the simulation steps, so one step has to come before the check.
  steps(1);
  EXPECT_TRUE(joint->isConnected());
}

TEST_F(ComponentFieldsTest, EveryPhysicsComponentIsRegisteredWithItsFields) {
  // Pairs a type name with some of its fields. The lists are samples: ConfigurableJoint, for one,
  // also has the angularXMotion read in the test above.
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  for (const Case& c : {Case{"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic",
                                           "collisionDetectionMode", "constraints"}},
                        Case{"BoxCollider", {"enabled", "isTrigger", "center", "size"}},
                        Case{"SphereCollider", {"center", "radius"}},
                        Case{"CapsuleCollider", {"center", "radius", "height", "direction"}},
                        Case{"MeshCollider", {"convex", "sharedMesh"}},
                        Case{"FixedJoint", {"connectedBody", "anchor", "axis", "enableCollision"}},
                        Case{"HingeJoint", {"useMotor", "motor", "useLimits", "limits", "useSpring", "spring"}},
                        Case{"ConfigurableJoint", {"xMotion", "angularYZDrive", "targetRotation", "linearLimit"}}}) {
    const TypeInfo& info = TypeRegistry::instance().get(c.type);
    // The factory is what lets a type be created from its name; without it the fields would be of
    // no use to content.
    EXPECT_TRUE(info.factory) << c.type;
    // A renamed field fails here, with type and field in the message, before content that uses the
    // old name stops loading.
    for (const char* field : c.fields) EXPECT_NE(info.findField(field), nullptr) << c.type << "." << field;
  }
}

}  // namespace
}  // namespace engine::testing
