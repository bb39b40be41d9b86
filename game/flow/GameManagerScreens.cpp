// The screen factory: the current screen `ui` and the screens beside it.
#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Log;

// Leaves `ui` alone; the caller decides whether the result becomes the current screen. The body is
// visible only in this file, so using a further screen type from another file needs its own
// explicit instantiation below, or linking fails.
template <typename T>
T* GameManager::createScreen(const engine::Ref<T>& screenTemplate, const char* name) const {
  if (!screenTemplate) {
    Log::warning(std::string("GameManager: no ") + name + " template to show");
    return nullptr;
  }
  return engine::instantiate(*screenTemplate);
}

// The old screen is hidden, and the level unloaded if asked, before the template is checked. With
// no template the call therefore still clears the view, and `ui` ends up null.
template <typename T>
T* GameManager::replaceScreen(const engine::Ref<T>& screenTemplate, const char* name, bool unloads) {
  hideCurrentScreen();
  if (unloads) unloadLevel();
  T* screen = createScreen(screenTemplate, name);
  ui = screen;
  return screen;
}

// Instantiated here for the loop's own files.
template UIManager* GameManager::createScreen(const engine::Ref<UIManager>&, const char*) const;
template UIComplete* GameManager::createScreen(const engine::Ref<UIComplete>&, const char*) const;
template UITransition* GameManager::createScreen(const engine::Ref<UITransition>&, const char*) const;

// `ui` is dropped at once rather than when the hide ends, so a new screen can take its place
// meanwhile and a second call does nothing.
void GameManager::hideCurrentScreen() {
  if (!ui) return;
  ui->hideAndDestroy();
  ui = nullptr;
}

void GameManager::destroyCurrentScreenNow() {
  if (!ui) return;
  // Deactivated at once and destroyed at the end of the frame: the screen's
  // own button handler may be the caller.
  ui->object().setActive(false);
  engine::destroy(&ui->object());
  ui = nullptr;
}

// Searches the scene rather than `ui`, so the result need not belong to the current screen.
BlendShapeGameplayUI* GameManager::getGameplayUi() const {
  return TransformUtils::findInScene<BlendShapeGameplayUI>(1);
}

UIGameplay* GameManager::showGameplayUi() { return replaceScreen(gameplayUiTemplate, "gameplay screen", false); }

// Acts only if the current screen carries the gameplay component; any other screen stays and null
// is returned. The returned object is already on its way to destruction, so it must not be kept.
BlendShapeGameplayUI* GameManager::hideGameplayUi() {
  BlendShapeGameplayUI* hud = ui ? ui->object().getComponent<BlendShapeGameplayUI>() : nullptr;
  if (hud) hideCurrentScreen();
  return hud;
}

// Unlike hideGameplayUi(), the screen stays current and only its buttons go.
BlendShapeGameplayUI* GameManager::hideGameplayButtons() {
  BlendShapeGameplayUI* hud = ui ? ui->object().getComponent<BlendShapeGameplayUI>() : nullptr;
  if (hud) hud->hideButtons();
  return hud;
}

UIStore* GameManager::showStoreUi() { return replaceScreen(storeUiTemplate, "store screen", true); }

// The model is handed over right after creation, and null tells the caller that no screen was
// made, though the level is already unloaded.
SpecialLevelAdProgressionUI* GameManager::showSpecialLevelAdProgressionUi(SpecialAdProgressionItemModel* model) {
  SpecialLevelAdProgressionUI* screen = replaceScreen(specialLevelAdProgressionUI, "special-level progression", true);
  if (screen) screen->specialAdProgressionItemModel = model;
  return screen;
}

VIPRewardUI* GameManager::showRewardUi() { return replaceScreen(rewardUiTemplate, "reward screen", true); }

SpecialLevelAdUI* GameManager::showSpecialLevelPackAdUi() {
  return replaceScreen(specialLevelAdUI, "level-pack advert", true);
}

// Created beside the current screen: `ui` and the loaded level are left as they are.
SpecialLevelIntroUI* GameManager::showSpecialLevelIntroUi() {
  return createScreen(specialLevelIntroUI, "special-level intro");
}

UIModalTextDialog* GameManager::showModalTextDialogUi(const std::string& title, const std::string& message,
                                                      bool success) {
  // An open dialog is closed first, so the new one does not stack on it.
  hideModal();
  UIModalTextDialog* dialog = createScreen(modalTextDialogUI, "modal text dialog");
  if (dialog) dialog->setMessage(title, message, success);
  return dialog;
}

// A null id matches any dialog. Those with input disabled are passed over, and only the first
// match is returned, so hideModal() closes at most one per call.
UIModalTextDialog* GameManager::findOpenModal(const std::string* id) const {
  engine::Scene* scene = TransformUtils::getGameScene();
  if (!scene) return nullptr;
  std::vector<UIModalTextDialog*> dialogs;
  for (engine::SceneObject* root : scene->rootObjects())
    TransformUtils::findAll<UIModalTextDialog>(root->transform(), dialogs, 1);
  for (UIModalTextDialog* dialog : dialogs)
    if (dialog->inputEnabled && (!id || dialog->modalId == *id)) return dialog;
  return nullptr;
}

void GameManager::hideModal() {
  if (UIModalTextDialog* dialog = findOpenModal(nullptr)) dialog->hideAndDestroy();
}

void GameManager::hideModalById(const std::string& id) {
  if (UIModalTextDialog* dialog = findOpenModal(&id)) dialog->hideAndDestroy();
}

InternetRequiredUI* GameManager::showInternetRequiredUI() {
  // Returns the notice already in the scene, so repeated calls do not pile up copies.
  if (InternetRequiredUI* shown = TransformUtils::findInScene<InternetRequiredUI>(3)) return shown;
  Log::info("Error. Instantiate(internetRequiredUI)");
  return createScreen(internetRequiredUI, "internet-required notice");
}

void GameManager::showProductionDebugConsole() {
  if (productionDebugConsole) engine::instantiate(*productionDebugConsole);
}

// Builds the completion screen ahead of time for doCompleteLevel() to find and activate. An
// existing instance, active or not, makes this a no-op.
void GameManager::precreateCompleteUiInstance() {
  if (!gameCompleteUiTemplate || TransformUtils::findInScene<UIComplete>(1, true)) return;
  engine::SceneObject& templateObject = gameCompleteUiTemplate->object();
  const bool wasActive = templateObject.activeSelf();
  // Switched off before cloning so that the copy starts inactive, then put back, because the
  // template is shared and createScreen() clones it as well.
  templateObject.setActive(false);
  engine::instantiate(templateObject);
  templateObject.setActive(wasActive);
}

}  // namespace vandoly
