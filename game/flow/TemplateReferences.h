#pragma once
// The scene's registry of shared templates, on GameManager's object: step
// points, characters and failure behaviours create their guide points,
// effects, sounds and small screens from these slots, reached as
// GameManager::Instance->templateReferences. A plain holder: every slot is
// editor-set and may be empty.
//
// Slots whose component types come with the subsystems that use them hold
// the template's root object; users take the component they need from it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/services/Haptics.h"
#include "game/feedback/SoundModel.h"

namespace vandoly {

class TemplateReferences : public engine::Behaviour {
 public:
  using Template = engine::Ref<engine::SceneObject>;

  Template shootingGuidePointUi;
  Template healthBar;
  Template gunShotEmissionEffect;
  Template gunShotHitEffect;
  Template shotLineEffect;
  Template pointGunEffect;
  Template pistol;
  Template kickEffect;
  engine::Ref<SoundModel> sloMoIn;
  engine::Ref<SoundModel> sloMoOut;
  engine::Ref<SoundModel> rewind;
  Template shakeCamera;
  Template playerSpeedTrailEffect;
  Template musicSlowMoEffect;
  Template invisibleRescueGroundToPreventInfiniteFall;
  Template cachedGenerationObjectProvider;
  std::vector<engine::HapticPreset> punchHapticClips;
  std::vector<engine::Ref<SoundModel>> punchSounds;
  Template stepSelectionBoxesUI;
  Template stepPickUpObjectUI;
  Template stepMultiplierUI;
  Template graffitiSpray;
  Template moveHintUi;
  std::vector<Template> guidePointsTouchPlanes;
  std::vector<Template> guidePointsTouchLines;
  Template puppetGuidePoint;
  Template pickUpObjectEffect;
  engine::Ref<engine::Material> characterMaterialWithOutline;
  Template idleArcadePurchasedItemEffect;
  Template toastMessageUI;
};

}  // namespace vandoly
