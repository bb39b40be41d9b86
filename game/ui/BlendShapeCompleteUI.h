#pragma once
// The level-complete screen. As it starts it moves the stored level index
// on (a special level keeps it, and a replay after a restart earns nothing),
// lets the level dress it, shows the level number and then awards the gems
// (UIComplete). The index and the gems are stored in one preference batch,
// so a run killed as the screen opens keeps both or neither: never a level
// counted as completed without its gems. Continue goes on to the level the
// index now names, without a second increment; replay takes the index back
// first, so the replayed level completes with the same index again.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyPanel.h"
#include "game/ui/HeldButton.h"
#include "game/ui/UIComplete.h"

namespace vandoly {

class BlendShapeCompleteUI : public UIComplete {
 public:
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::SceneObject> exitButtonPanel;
  bool allowShowCrossPromo = true;
  engine::Ref<CurrencyPanel> currencyPanel;
  bool levelIndexIncremented = false;  // run time: this screen moved the stored index on
  engine::Ref<engine::Transform> safeArea;
  engine::Ref<engine::SceneObject> crossPromoTemplate;
  engine::Ref<engine::Text> levelIndexText;
  engine::Ref<HeldButton> forward;  // slow-motion buttons
  engine::Ref<HeldButton> backward;

  void onStart() override;
  void onDeactivate() override { setCrossPromoVisible(false); }

  // Input on, and not within 0.5 s of the screen's start.
  bool canAdvance() const { return inputEnabled && !isClickRightAfterEnabling(); }
  void handleAdvanceLevelClick() override;
  void handleClaimUnlockableLevelClick();
  void handleRestartGameAfterSuccessClick() override;
  // Back to the main levels at the stored index; not guarded.
  void handleExitClick();
  void setCrossPromoVisible(bool visible);
  using UIComplete::hideAndDestroy;
  void hideAndDestroy(float duration) override;

 private:
  void setUp();
  bool showAdOnEnd() const { return !showAdOnStart && allowShowingAdOnEnd; }
};

}  // namespace vandoly
