// Registration table of the step behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/DisableSceneObjectStepBehavior.h"
#include "game/timeline/EnableSceneObjectStepBehavior.h"
#include "game/timeline/EnableSceneObjectWhenDeactivatedStepBehavior.h"
#include "game/timeline/FilmEffectStepBehavior.h"
#include "game/timeline/ForceUpdaterTimescaleStepBehavior.h"
#include "game/timeline/RolloutObjectFromGroundStepBehavior.h"
#include "game/timeline/SetTitleStepBehavior.h"
#include "game/timeline/ShakeCameraStepBehavior.h"
#include "game/timeline/ShowHintArrowStepBehavior.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/ui/SetTitle.h"

namespace vandoly {
namespace {

using engine::TypeRegistration;

// Constructing the constant is the registration: the constructor takes the type's name and a
// lambda listing its members, and nothing here reads the constant afterwards. CustomStepBehavior,
// the base named throughout, has no entry in this table, and C++ fixes no initialisation order
// between source files, so no entry here may count on the base being registered first.
const TypeRegistration<EnableSceneObjectStepBehavior, CustomStepBehavior> enableType(
    "EnableSceneObjectStepBehavior", [](auto& t) {
      // The compiler checks the member pointer but not the string beside it, so renaming a member
      // means changing both by hand.
      t.field("obj", &EnableSceneObjectStepBehavior::obj)
          .field("allowDeactivating", &EnableSceneObjectStepBehavior::allowDeactivating);
    });
// Has its own "obj", bound to this class's member; the entry shares nothing with the one above,
// and allowDeactivating is not offered here.
const TypeRegistration<EnableSceneObjectWhenDeactivatedStepBehavior, CustomStepBehavior> enableWhenOffType(
    "EnableSceneObjectWhenDeactivatedStepBehavior",
    [](auto& t) { t.field("obj", &EnableSceneObjectWhenDeactivatedStepBehavior::obj); });
const TypeRegistration<DisableSceneObjectStepBehavior, CustomStepBehavior> disableType(
    "DisableSceneObjectStepBehavior", [](auto& t) { t.field("obj", &DisableSceneObjectStepBehavior::obj); });
const TypeRegistration<SetTitleStepBehavior, CustomStepBehavior> titleType(
    "SetTitleStepBehavior", [](auto& t) { t.field("setTitle", &SetTitleStepBehavior::setTitle); });
const TypeRegistration<ShakeCameraStepBehavior, CustomStepBehavior> shakeType(
    "ShakeCameraStepBehavior", [](auto& t) { t.field("intensity", &ShakeCameraStepBehavior::intensity); });
const TypeRegistration<ShowHintArrowStepBehavior, CustomStepBehavior> hintType(
    "ShowHintArrowStepBehavior", [](auto& t) { t.field("direction", &ShowHintArrowStepBehavior::direction); });
const TypeRegistration<FilmEffectStepBehavior, CustomStepBehavior> filmType("FilmEffectStepBehavior", [](auto& t) {
  // Calls to field chain, so one expression can list several members.
  t.field("filmEffectTemplate", &FilmEffectStepBehavior::filmEffectTemplate).field("fov", &FilmEffectStepBehavior::fov);
});
const TypeRegistration<ForceUpdaterTimescaleStepBehavior, CustomStepBehavior> timescaleType(
    "ForceUpdaterTimescaleStepBehavior",
    [](auto& t) { t.field("updater", &ForceUpdaterTimescaleStepBehavior::updater); });
const TypeRegistration<RolloutObjectFromGroundStepBehavior, CustomStepBehavior> rolloutType(
    "RolloutObjectFromGroundStepBehavior", [](auto& t) {
      // A member left out of this chain still compiles but stays unknown to this entry, so extend
      // the chain when the class gains one that should be registered.
      t.field("obj", &RolloutObjectFromGroundStepBehavior::obj)
          .field("fromDelta", &RolloutObjectFromGroundStepBehavior::fromDelta);
    });

}  // namespace
}  // namespace vandoly
