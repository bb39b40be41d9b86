/*
 * Publishes the template slots to the type registry under their names, which lets them be filled
 * from outside the code. There is no other logic here: the work happens once, when the
 * registration object is constructed during static initialisation, and users read the slots
 * directly from the component.
 */
#include "game/flow/TemplateReferences.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using TR = TemplateReferences;

const engine::TypeRegistration<TR, engine::Behaviour> registration("TemplateReferences", [](auto& t) {
  // Each string repeats its member's name, so renaming a slot means changing both. A new slot
  // needs a line here as well as its declaration, or the registry will not know it. The member
  // pointer carries the slot's type, which is why single templates, sounds, a material and vectors
  // can all go through the same call.
  t.field("shootingGuidePointUi", &TR::shootingGuidePointUi)
      .field("healthBar", &TR::healthBar)
      .field("gunShotEmissionEffect", &TR::gunShotEmissionEffect)
      .field("gunShotHitEffect", &TR::gunShotHitEffect)
      .field("shotLineEffect", &TR::shotLineEffect)
      .field("pointGunEffect", &TR::pointGunEffect)
      .field("pistol", &TR::pistol)
      .field("kickEffect", &TR::kickEffect)
      .field("sloMoIn", &TR::sloMoIn)
      .field("sloMoOut", &TR::sloMoOut)
      .field("rewind", &TR::rewind)
      .field("shakeCamera", &TR::shakeCamera)
      .field("playerSpeedTrailEffect", &TR::playerSpeedTrailEffect)
      .field("musicSlowMoEffect", &TR::musicSlowMoEffect)
      .field("invisibleRescueGroundToPreventInfiniteFall", &TR::invisibleRescueGroundToPreventInfiniteFall)
      .field("cachedGenerationObjectProvider", &TR::cachedGenerationObjectProvider)
      .field("punchHapticClips", &TR::punchHapticClips)
      .field("punchSounds", &TR::punchSounds)
      .field("stepSelectionBoxesUI", &TR::stepSelectionBoxesUI)
      .field("stepPickUpObjectUI", &TR::stepPickUpObjectUI)
      .field("stepMultiplierUI", &TR::stepMultiplierUI)
      .field("graffitiSpray", &TR::graffitiSpray)
      .field("moveHintUi", &TR::moveHintUi)
      .field("guidePointsTouchPlanes", &TR::guidePointsTouchPlanes)
      .field("guidePointsTouchLines", &TR::guidePointsTouchLines)
      .field("puppetGuidePoint", &TR::puppetGuidePoint)
      .field("pickUpObjectEffect", &TR::pickUpObjectEffect)
      .field("characterMaterialWithOutline", &TR::characterMaterialWithOutline)
      .field("idleArcadePurchasedItemEffect", &TR::idleArcadePurchasedItemEffect)
      .field("toastMessageUI", &TR::toastMessageUI);
});

}  // namespace
}  // namespace vandoly
