// Registration of the welcome-back gift, the seasons and the notifications.
#include "engine/content/Asset.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/SeasonalEnableComponent.h"
#include "game/economy/SeasonalRewardModal.h"
#include "game/economy/SeasonalRewardModel.h"

namespace vandoly {
namespace {

using engine::TypeRegistration;

// Constructing these constants at static initialization does the registering; nothing reads them
// later. The two hour values are left out because the model works them out at run time.
const TypeRegistration<SeasonalRewardModel, engine::Asset> modelType("SeasonalRewardModel", [](auto& t) {
  t.field("modalTemplate", &SeasonalRewardModel::modalTemplate)
      .field("welcomeBackPersistenceKey", &SeasonalRewardModel::welcomeBackPersistenceKey)
      .field("notificationMessages", &SeasonalRewardModel::notificationMessages);
});
// The modal adds no click listener of its own: playButton is a Transform, used as the start of the
// gem flight, so the tap has to arrive through the handlePlayClick operation.
const TypeRegistration<SeasonalRewardModal, engine::Behaviour> modalType("SeasonalRewardModal", [](auto& t) {
  t.field("currencyAnimation", &SeasonalRewardModal::currencyAnimation)
      .field("playButton", &SeasonalRewardModal::playButton)
      .field("currencyPanel", &SeasonalRewardModal::currencyPanel)
      .field("bg", &SeasonalRewardModal::bg)
      .field("modalPanel", &SeasonalRewardModal::modalPanel)
      .operation("handlePlayClick", &SeasonalRewardModal::handlePlayClick);
});
// Registered on top of EnableComponent, to which handleActivation passes on within the season.
const TypeRegistration<SeasonalEnableComponent, EnableComponent> seasonalEnableType(
    "SeasonalEnableComponent", [](auto& t) { t.field("season", &SeasonalEnableComponent::season); });

}  // namespace
}  // namespace vandoly
