// Registration of the transform setters and synchronisers.
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/components/AssignLayer.h"
#include "game/components/AssignMeshAtAwake.h"
#include "game/components/ScriptableTransform.h"
#include "game/components/SetButtonInteractable.h"
#include "game/components/SetColliderEnabled.h"
#include "game/components/SetGrandparentAsParent.h"
#include "game/components/SetGravity.h"
#include "game/components/SetKinematic.h"
#include "game/components/SetLevelParent.h"
#include "game/components/SetParent.h"
#include "game/components/SetParentWithOrientation.h"
#include "game/components/SetPersistedFlag.h"
#include "game/components/SetPosition.h"
#include "game/components/SetSceneParent.h"
#include "game/components/SetTimeScale.h"
#include "game/components/SetTransformScale.h"
#include "game/components/SetTransformation.h"
#include "game/components/SyncTransforms.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Each constant here registers one component type under a string name as it is constructed, during
// static initialisation, in order from top to bottom. Its variable is not used again; the
// constructor's effect is the point. The lambda receives the type's description and adds members
// to it by name.
const TypeRegistration<SyncTransforms, Behaviour> syncTransformsType("SyncTransforms", [](auto& t) {
  using S = SyncTransforms;
  // The strings are separate from the C++ names: renaming a member does not change its string, and
  // changing a string breaks whatever looks the member up by the old one. Data members go in as
  // fields, member functions as operations.
  t.field("from", &S::from)
      .field("to", &S::to)
      .field("position", &S::position)
      .field("rotation", &S::rotation)
      .field("scale", &S::scale)
      .field("maintainOriginalOffset", &S::maintainOriginalOffset)
      .field("updateType", &S::updateType)
      .operation("tick", &S::tick)
      .operation("sync", &S::sync);
});
// A separate type from SetParentWithOrientation, with its own field list: a field added here does
// not appear there.
const TypeRegistration<SetParent, Behaviour> setParentType("SetParent", [](auto& t) {
  t.field("parent", &SetParent::parent)
      .field("child", &SetParent::child)
      .field("keepSameLocalPosition", &SetParent::keepSameLocalPosition)
      .field("waitForEndOfFrame", &SetParent::waitForEndOfFrame)
      .field("enableSceneObjectWhenMoved", &SetParent::enableSceneObjectWhenMoved)
      .operation("setParent", &SetParent::setParent);
});
// No operation is registered, so by name only the two fields can be reached.
const TypeRegistration<SetGrandparentAsParent, Behaviour> setGrandparentType("SetGrandparentAsParent", [](auto& t) {
  t.field("optionalTransform", &SetGrandparentAsParent::optionalTransform)
      .field("grandCount", &SetGrandparentAsParent::grandCount);
});
// The short alias is local to its lambda, so the same letter stands for a different class in each
// registration that declares it.
const TypeRegistration<SetParentWithOrientation, Behaviour> setParentWithOrientationType(
    "SetParentWithOrientation", [](auto& t) {
      using S = SetParentWithOrientation;
      // orientation takes the place of SetParent's keepSameLocalPosition, and there is no
      // enableSceneObjectWhenMoved here. The operation has the same name in both types, so a
      // caller that goes by name must also know the type.
      t.field("parent", &S::parent)
          .field("child", &S::child)
          .field("waitForEndOfFrame", &S::waitForEndOfFrame)
          .field("orientation", &S::orientation)
          .operation("setParent", &S::setParent);
    });
// The operation can be chained straight onto the field because field returns an object that
// accepts further registrations.
const TypeRegistration<SetLevelParent, Behaviour> setLevelParentType("SetLevelParent", [](auto& t) {
  t.field("child", &SetLevelParent::child).operation("setLevelParent", &SetLevelParent::setLevelParent);
});
// Registered without a lambda: the type is known by name but exposes no fields or operations.
// Giving it one means adding a lambda like those of its neighbours.
const TypeRegistration<SetSceneParent, Behaviour> setSceneParentType("SetSceneParent");
// No position value is among the fields; they give only the transform and the choice of space.
const TypeRegistration<SetPosition, Behaviour> setPositionType("SetPosition", [](auto& t) {
  t.field("targetTransform", &SetPosition::targetTransform).field("localSpace", &SetPosition::localSpace);
});
// The rotation, position and scale are fields in their own right beside the two references, so any
// of them can be given without the others.
const TypeRegistration<SetTransformation, Behaviour> setTransformationType("SetTransformation", [](auto& t) {
  using S = SetTransformation;
  t.field("animationDuration", &S::animationDuration)
      .field("target", &S::target)
      .field("optionalTransform", &S::optionalTransform)
      .field("rotation", &S::rotation)
      .field("position", &S::position)
      .field("scale", &S::scale);
});
// The scale is a field and setScale an operation, so the value can be supplied as data and the
// call made separately.
const TypeRegistration<SetTransformScale, Behaviour> setTransformScaleType("SetTransformScale", [](auto& t) {
  t.field("target", &SetTransformScale::target)
      .field("scale", &SetTransformScale::scale)
      .operation("setScale", &SetTransformScale::setScale);
});
// The reverse of most entries here: operations only and no fields, so this registration offers
// calls but nothing to fill in from data.
const TypeRegistration<ScriptableTransform, Behaviour> scriptableTransformType("ScriptableTransform", [](auto& t) {
  using S = ScriptableTransform;
  t.operation("setScaleY", &S::setScaleY)
      .operation("setScale", &S::setScale)
      .operation("addScale", &S::addScale)
      .operation("setPositionY", &S::setPositionY)
      .operation("addPositionY", &S::addPositionY);
});
const TypeRegistration<SetTimeScale, Behaviour> setTimeScaleType("SetTimeScale", [](auto& t) {
  t.field("timeScale", &SetTimeScale::timeScale);
});
// originalGravity is registered like the other fields, so it too can be filled in by name and need
// not keep its default from the class.
const TypeRegistration<SetGravity, Behaviour> setGravityType("SetGravity", [](auto& t) {
  t.field("targetGravity", &SetGravity::targetGravity)
      .field("duration", &SetGravity::duration)
      .field("restoreOnDisable", &SetGravity::restoreOnDisable)
      .field("originalGravity", &SetGravity::originalGravity);
});
const TypeRegistration<SetKinematic, Behaviour> setKinematicType("SetKinematic", [](auto& t) {
  t.field("rb", &SetKinematic::rb).field("isKinematic", &SetKinematic::isKinematic);
});
const TypeRegistration<SetColliderEnabled, Behaviour> setColliderEnabledType("SetColliderEnabled", [](auto& t) {
  t.field("collider", &SetColliderEnabled::collider).field("shouldEnable", &SetColliderEnabled::shouldEnable);
});
const TypeRegistration<SetButtonInteractable, Behaviour> setButtonInteractableType(
    "SetButtonInteractable", [](auto& t) {
      t.field("button", &SetButtonInteractable::button).field("interactable", &SetButtonInteractable::interactable);
    });
const TypeRegistration<SetPersistedFlag, Behaviour> setPersistedFlagType("SetPersistedFlag", [](auto& t) {
  t.field("selector", &SetPersistedFlag::selector).field("value", &SetPersistedFlag::value);
});
const TypeRegistration<AssignLayer, Behaviour> assignLayerType("AssignLayer", [](auto& t) {
  t.field("target", &AssignLayer::target).field("layer", &AssignLayer::layer);
});
// Only the mesh is exposed; unlike AssignLayer there is no target field.
const TypeRegistration<AssignMeshAtAwake, Behaviour> assignMeshType("AssignMeshAtAwake", [](auto& t) {
  t.field("mesh", &AssignMeshAtAwake::mesh);
});

}  // namespace
}  // namespace vandoly
