// Registration of the movers.
#include "engine/core/TypeRegistry.h"
#include "game/components/MoveAnchoredBy.h"
#include "game/components/MoveAxisTo.h"
#include "game/components/MoveBy.h"
#include "game/components/MoveConstantly.h"
#include "game/components/MoveConstantlyAroundCircle.h"
#include "game/components/MoveFrom.h"
#include "game/components/MoveTo.h"
#include "game/components/ResetChildPositionAndMoveParent.h"
#include "game/components/ScaleTo.h"
#include "game/components/TransferOrientationToParent.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// MoveTo and MoveFrom share every field but the reference's name.
template <typename M, typename Builder>
void describePoseMover(Builder& t, const char* referenceName, engine::Ref<engine::Transform> M::*reference) {
  // Builder is deduced from t, while the caller names M and hands in the member pointer of its own
  // reference. A field added here must exist under the same name in both movers, or the build
  // breaks. The tweens vector is left out of the list: it holds handles made while running, not a
  // setting.
  t.field("movedObject", &M::movedObject)
      .field(referenceName, reference)
      .field("duration", &M::duration)
      .field("rotate", &M::rotate)
      .field("ease", &M::ease)
      .field("localSpace", &M::localSpace)
      .field("ignoreAxisX", &M::ignoreAxisX)
      .field("ignoreAxisY", &M::ignoreAxisY)
      .field("ignoreAxisZ", &M::ignoreAxisZ)
      .field("multiplier", &M::multiplier)
      .field("killTweenOnDisable", &M::killTweenOnDisable)
      .operation("killTween", &M::killTween);
}

// The string and the member pointer are separate arguments, so renaming the member leaves the
// registered name as it was.
const TypeRegistration<MoveTo, Behaviour> moveToType("MoveTo", [](auto& t) {
  describePoseMover<MoveTo>(t, "optionalTarget", &MoveTo::optionalTarget);
});
// Differs from MoveTo only in the reference, registered here as optionalOrigin; the other names
// come from the shared helper.
const TypeRegistration<MoveFrom, Behaviour> moveFromType("MoveFrom", [](auto& t) {
  describePoseMover<MoveFrom>(t, "optionalOrigin", &MoveFrom::optionalOrigin);
});
// Does not go through the pose helper: there is no reference object, ignored axis or multiplier to
// describe, and killTween is not listed as an operation.
const TypeRegistration<MoveBy, Behaviour> moveByType("MoveBy", [](auto& t) {
  t.field("movedObject", &MoveBy::movedObject)
      .field("moveBy", &MoveBy::moveBy)
      .field("duration", &MoveBy::duration)
      .field("ease", &MoveBy::ease)
      .field("disableThisRightAway", &MoveBy::disableThisRightAway)
      .field("killTweenOnDisable", &MoveBy::killTweenOnDisable)
      .field("localSpace", &MoveBy::localSpace);
});
// The same names as MoveBy except localSpace. The two lists share no helper, so a setting added to
// both classes has to be entered twice.
const TypeRegistration<MoveAnchoredBy, Behaviour> moveAnchoredByType("MoveAnchoredBy", [](auto& t) {
  t.field("movedObject", &MoveAnchoredBy::movedObject)
      .field("moveBy", &MoveAnchoredBy::moveBy)
      .field("duration", &MoveAnchoredBy::duration)
      .field("ease", &MoveAnchoredBy::ease)
      .field("disableThisRightAway", &MoveAnchoredBy::disableThisRightAway)
      .field("killTweenOnDisable", &MoveAnchoredBy::killTweenOnDisable);
});
// Only data is described here; the type lists no operation.
const TypeRegistration<MoveAxisTo, Behaviour> moveAxisToType("MoveAxisTo", [](auto& t) {
  t.field("axis", &MoveAxisTo::axis).field("value", &MoveAxisTo::value).field("target", &MoveAxisTo::target);
});
// multiplier can be reached in two ways, as a field and through the setMultiplier operation.
const TypeRegistration<MoveConstantly, Behaviour> moveConstantlyType("MoveConstantly", [](auto& t) {
  t.field("target", &MoveConstantly::target)
      .field("moveDelta", &MoveConstantly::moveDelta)
      .field("multiplier", &MoveConstantly::multiplier)
      .field("localSpace", &MoveConstantly::localSpace)
      .operation("setMultiplier", &MoveConstantly::setMultiplier);
});
const TypeRegistration<MoveConstantlyAroundCircle, Behaviour> circleType("MoveConstantlyAroundCircle", [](auto& t) {
  using C = MoveConstantlyAroundCircle;
  // C exists only inside this lambda and shortens the member pointers; the registered type name is
  // the full string above. The last two entries are member functions and go through operation, not
  // field.
  t.field("targetToSnap", &C::targetToSnap)
      .field("radius", &C::radius)
      .field("rotateToMovement", &C::rotateToMovement)
      .field("smooth", &C::smooth)
      .field("maxDistanceMovedPerSecond", &C::maxDistanceMovedPerSecond)
      .field("movementDelta", &C::movementDelta)
      .field("localSpace", &C::localSpace)
      .operation("moveToAngle", &C::moveToAngle)
      .operation("stop", &C::stop);
});
// The field from is a switch, not a start value. For an object at scale 1 and a reference at scale
// 3, the tween runs 1 to 3 without it and 3 to 1 with it.
const TypeRegistration<ScaleTo, Behaviour> scaleToType("ScaleTo", [](auto& t) {
  t.field("scaledObject", &ScaleTo::scaledObject)
      .field("optionalTarget", &ScaleTo::optionalTarget)
      .field("duration", &ScaleTo::duration)
      .field("ease", &ScaleTo::ease)
      .field("from", &ScaleTo::from);
});
// Both references must be set, or activation does nothing. With the parent at world x 1 and its
// child at world x 3, the parent goes to 1 + 3 = 4 and the child, back on its parent's origin,
// ends at 4 too.
const TypeRegistration<ResetChildPositionAndMoveParent, Behaviour> resetChildType(
    "ResetChildPositionAndMoveParent", [](auto& t) {
      t.field("child", &ResetChildPositionAndMoveParent::child)
          .field("parent", &ResetChildPositionAndMoveParent::parent);
    });
// The child is the one field described; the parent is not named here.
const TypeRegistration<TransferOrientationToParent, Behaviour> transferOrientationType(
    "TransferOrientationToParent", [](auto& t) { t.field("child", &TransferOrientationToParent::child); });

}  // namespace
}  // namespace vandoly
