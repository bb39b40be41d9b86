#pragma once
// A special level: its playable content stays off while an intro overlay
// offers to play it or, while its model is locked, to claim it by a rewarded
// advertisement ("VIP_Level_RV") or to decline, which skips the level or
// opens the store. Without FeatureFlags.vipForRv the level is free.
//
// A locked level always shows the intro, even with showIntroUi off: the
// claim needs its button. A level without a model is a content error; it
// plays its content at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelIntroUI.h"
#include "game/ui/LocalizedTitle.h"

namespace vandoly {

class SpecialLevelDefinition;

class SpecialLevel : public engine::Behaviour {
 public:
  // ---- editor-set fields ----
  engine::Ref<SpecialAdProgressionItemModel> model;  // the definition's own replaces it
  engine::Ref<engine::SceneObject> playSceneObject;  // inactive until the player plays
  float delayBeforeShowingIntroUi = 0.0f;
  LocalizedTitle title;
  LocalizedTitle buttonTitle;
  bool showIntroUi = true;

  // ---- run-time state ----
  engine::Ref<SpecialLevelIntroUI> ui;
  bool gameplayUiWasHidden = false;
  engine::Ref<SpecialLevelDefinition> definition;

  void onStart() override { startRoutine(doStart()); }
  void onDeactivate() override { closeIntro(); }

  void handlePlayClicked();
  void enablePlayButton();
  void handleNoThanksClicked();

 private:
  engine::Routine doStart();
  // Without the remote switch special levels need no advertisement.
  static bool isFree();
  void showIntro();
  void playContent();
  void closeIntro();
  // Only this button shows the chosen action.
  void wire(engine::Button* button, void (SpecialLevel::*handler)());
};

}  // namespace vandoly
