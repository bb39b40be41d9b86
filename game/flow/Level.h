#pragma once
// The root component of every level template. GameManager instantiates a
// level from its list, hands it to the definition's customisation and drives
// it through the operations below; subclasses (IKLevel and the level types
// built on it) fill in the hooks.
//
// A level finishes once, with success or failure; `finished` is never cleared
// on an instance. Deactivating a level clears the main camera rig's targets,
// so every level starts its framing from none.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/SpecialLevelPackManager.h"

namespace vandoly {

class InputManager;

class Level : public engine::Behaviour {
 public:
  // ---- fields (copied from the template) ----
  bool finished = false;
  bool isSpecialLevel = false;       // a pack level; never moves the main level index
  std::string specialLevelPackName;  // reported to analytics; empty for main levels
  int levelIndex = 0;                // 1-based position in the list it came from

  // ---- run-time state; GameManager carries the first three over from the template ----
  engine::Ref<SpecialLevelPackManager> specialLevelPackManager;  // none for main levels
  std::function<void()> willInterceptRestart;                    // a restart runs it instead of reloading
  std::function<void()> willInterceptCompletion;                 // advancing past the level runs it instead
  bool wasContinueButtonUsed = false;  // the player skipped the level with the continue button
  engine::Ref<InputManager> inputManager;  // the level's touch source, found on creation
  bool finishedWithFailure = false;        // set before handleFinished runs for a failure
  // A completion cut scene finishes the level and asks for its completion
  // itself, after its celebration: the finish hook leaves the request to it.
  bool completionLeftToCutScene = false;
  bool completionHandled = false;  // GameManager took this level's completion

  void onCreate() override;
  void onDeactivate() override;

  // The looped-list rule: on every pass through a main list of more than 3
  // levels after the first, its last level and its first two are skipped.
  virtual bool shouldLevelBeSkipped();
  virtual void startLevel() {}
  virtual void handleSkip() {}
  virtual bool isFinished() { return finished; }
  // Both return whether this call finished the level; a finished level
  // ignores them. Failure runs handleFinished before it reports to GameManager
  // (finishedWithFailure is already set then).
  virtual bool finishLevelWithSuccess();
  virtual bool finishLevelWithFailure();
  virtual void handleFinished() {}
  virtual bool canRestartLevel() { return true; }
  // Called just before a restart.
  virtual void cancel() {}

  void forceFinishWithFailure() { finishLevelWithFailure(); }
  // A pack level (while the VIP variant is on), a dinosaur fight or a story.
  bool isSpecial() const;
  bool isWithLongTransitions(bool ignoreLevelInitialization) const;
  void handleFinishLineTouched() {}
  void handlePlayerDived() {}
};

}  // namespace vandoly
