// Every motion, setter, body and constraint type is known to content, with
// the operations levels bind in their listener lists and the argument each
// takes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using engine::ArgumentKind;

// Looks types and operations up by their text names and needs no world. The names must match the
// registry letter for letter, unusual spellings included, so renaming a registration means
// changing its row here. The table does not discover types by itself: a newly registered one is
// checked once it has a row.
TEST(MotionTypesRegistered, EveryTypeAndEveryBoundOperation) {
  const struct {
    // A type appears once for each operation checked; `ScriptableTransform`, for example, has five
    // rows.
    const char* type;
    const char* operation;  // "" for a type that content only places
    // Compared only when the row names an operation. In the rows with "" it is a filler, and
    // `None` there says nothing about the type.
    ArgumentKind argument;
  } cases[] = {
      {"SyncTransforms", "tick", ArgumentKind::None},
      {"SetParent", "setParent", ArgumentKind::None},
      {"SetGrandparentAsParent", "", ArgumentKind::None},
      {"SetParentWithOrientation", "setParent", ArgumentKind::None},
      {"SetLevelParent", "setLevelParent", ArgumentKind::None},
      {"SetSceneParent", "", ArgumentKind::None},
      {"SetPosition", "", ArgumentKind::None},
      {"SetTransformation", "", ArgumentKind::None},
      {"SetTransformScale", "setScale", ArgumentKind::None},
      {"ScriptableTransform", "setScaleY", ArgumentKind::Float},
      {"ScriptableTransform", "setScale", ArgumentKind::Float},
      {"ScriptableTransform", "addScale", ArgumentKind::Float},
      {"ScriptableTransform", "setPositionY", ArgumentKind::Float},
      {"ScriptableTransform", "addPositionY", ArgumentKind::Float},
      {"SetTimeScale", "", ArgumentKind::None},
      {"SetGravity", "", ArgumentKind::None},
      {"SetKinematic", "", ArgumentKind::None},
      {"SetColliderEnabled", "", ArgumentKind::None},
      {"SetButtonInteractable", "", ArgumentKind::None},
      {"SetPersistedFlag", "", ArgumentKind::None},
      {"AssignLayer", "", ArgumentKind::None},
      {"AssignMeshAtAwake", "", ArgumentKind::None},
      {"AddRigidBody", "", ArgumentKind::None},
      {"RemoveRigidBody", "", ArgumentKind::None},
      {"ApplyForce", "", ArgumentKind::None},
      {"AttachHingeJointWhenClose", "", ArgumentKind::None},
      {"SyncRigidbodyPositions", "", ArgumentKind::None},
      {"KeepRigidbodyVerlocityStatic", "", ArgumentKind::None},
      {"ApplyForceToRigidBodyInTheWay", "", ArgumentKind::None},
      {"LimitDistanceBetweenObjects", "tick", ArgumentKind::None},
      {"KeepMinimumDistanceBetweenObject", "tick", ArgumentKind::None},
      {"KeepTransformBetweenTwoTransforms", "", ArgumentKind::None},
      {"LimitToRadius", "", ArgumentKind::None},
      {"MoveTo", "killTween", ArgumentKind::None},
      {"MoveFrom", "killTween", ArgumentKind::None},
      {"MoveBy", "", ArgumentKind::None},
      {"MoveAnchoredBy", "", ArgumentKind::None},
      {"MoveAxisTo", "", ArgumentKind::None},
      {"MoveConstantly", "setMultiplier", ArgumentKind::Float},
      {"MoveConstantlyAroundCircle", "moveToAngle", ArgumentKind::Float},
      {"MoveConstantlyAroundCircle", "stop", ArgumentKind::None},
      {"ScaleTo", "", ArgumentKind::None},
      {"ResetChildPositionAndMoveParent", "", ArgumentKind::None},
      {"TransferOrientationToParent", "", ArgumentKind::None},
      {"Rotate", "", ArgumentKind::None},
      {"RotateBy", "", ArgumentKind::None},
      {"RotateTo", "killTween", ArgumentKind::None},
      {"RotateConstantly", "setMultiplier", ArgumentKind::Float},
      {"RotateRandomly", "", ArgumentKind::None},
      {"RotateToFaceTarget", "", ArgumentKind::None},
      {"RotatingItem", "", ArgumentKind::None},
      {"MaintainRotation", "", ArgumentKind::None},
      {"MaintainRotationToFaceTarget", "setTarget", ArgumentKind::Object},
      {"MaintainConstantRigibodyVelocity", "", ArgumentKind::None},
      {"SmoothFollowTransform", "tick", ArgumentKind::None},
      {"SmoothFollowTransform", "setMaxDistanceMovedPerSecond", ArgumentKind::Float},
      {"FollowMovementDelta", "tick", ArgumentKind::None},
      {"FollowBone", "", ArgumentKind::None},
      {"SnapToClosestPathPoint", "", ArgumentKind::None},
  };
  for (const auto& c : cases) {
    // Names the failing row, such as "Rotate." for a type without an operation or
    // "MoveTo.killTween" for one with.
    SCOPED_TRACE(std::string(c.type) + "." + c.operation);
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(c.type);
    // An assertion and not an expectation, because the next line dereferences the pointer. A
    // failure here ends the whole test, so the rows after it go unchecked until this one is
    // mended.
    ASSERT_NE(type, nullptr);
    // Being registered is not enough: the entry must also be able to build its component, which is
    // what placing it in a level needs.
    EXPECT_NE(type->makeComponent(), nullptr);
    // Looks at the first character for the terminator; comparing the pointer with "" would compare
    // addresses and not text.
    if (*c.operation == '\0') continue;
    const engine::OperationInfo* operation = type->findOperation(c.operation);
    // Stops before the dereference below, for the same reason as the type lookup.
    ASSERT_NE(operation, nullptr);
    // Guards the value a listener passes along: `setMultiplier` has to take a float, `setTarget`
    // an object and `killTween` nothing.
    EXPECT_EQ(operation->argument, c.argument);
  }
}

}  // namespace
}  // namespace vandoly
