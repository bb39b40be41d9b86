// Registration of the followers.
#include "engine/core/TypeRegistry.h"
#include "game/components/FollowBone.h"
#include "game/components/FollowMovementDelta.h"
#include "game/components/SmoothFollowTransform.h"
#include "game/components/SnapToClosestPathPoint.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Registered at static initialisation, like the other three below.
const TypeRegistration<SmoothFollowTransform, Behaviour> smoothFollowType("SmoothFollowTransform", [](auto& t) {
  using S = SmoothFollowTransform;
  // updateType has the same enum here as in FollowMovementDelta, which borrows it from this class,
  // so a change to its values affects both.
  t.field("optionalMovedObject", &S::optionalMovedObject)
      .field("target", &S::target)
      .field("moveToTargetOnEnable", &S::moveToTargetOnEnable)
      .field("smooth", &S::smooth)
      .field("smoothDamp", &S::smoothDamp)
      .field("maxDistanceMovedPerSecond", &S::maxDistanceMovedPerSecond)
      .field("smoothIgnored", &S::smoothIgnored)
      .field("ignoreX", &S::ignoreX)
      .field("ignoreY", &S::ignoreY)
      .field("ignoreZ", &S::ignoreZ)
      .field("distanceRequiredToMove", &S::distanceRequiredToMove)
      .field("updateType", &S::updateType)
      .field("maintainOriginalPositionOffset", &S::maintainOriginalPositionOffset)
      .operation("setMaxDistanceMovedPerSecond", &S::setMaxDistanceMovedPerSecond)
      .operation("tick", &S::tick);
});
// scale is 0 on every axis by default, so a follower whose content leaves it out stays where it
// is.
const TypeRegistration<FollowMovementDelta, Behaviour> followMovementType("FollowMovementDelta", [](auto& t) {
  using F = FollowMovementDelta;
  // lastFollowedObjectPosition and initialized are left out because they are running state: a
  // fresh component starts uninitialised and its first tick only records a position. An extra tick
  // by name does not double the movement: if the followed object went from 4 to 5, that tick
  // copies 1 and the regular one after it finds 0.
  t.field("followingObject", &F::followingObject)
      .field("followedObject", &F::followedObject)
      .field("followedMustMoveTowards", &F::followedMustMoveTowards)
      .field("followedMustMoveOutwards", &F::followedMustMoveOutwards)
      .field("scale", &F::scale)
      .field("updateType", &F::updateType)
      .operation("tick", &F::tick);
});
const TypeRegistration<FollowBone, Behaviour> followBoneType("FollowBone", [](auto& t) {
  // Both references are needed; with either one empty the late update does nothing.
  t.field("followed", &FollowBone::followed).field("following", &FollowBone::following);
});
// Lists settings only: no update phase to choose and no tick to call by name.
const TypeRegistration<SnapToClosestPathPoint, Behaviour> snapToPathType("SnapToClosestPathPoint", [](auto& t) {
  using S = SnapToClosestPathPoint;
  t.field("targetToSnap", &S::targetToSnap)
      .field("bendwire", &S::bendwire)
      .field("smooth", &S::smooth)
      .field("maxDistanceMovedPerSecond", &S::maxDistanceMovedPerSecond)
      .field("snapImmediatelyWhenEnabled", &S::snapImmediatelyWhenEnabled);
});

}  // namespace
}  // namespace vandoly
