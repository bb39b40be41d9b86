#pragma once
// The loader scene's start-up object; it survives the scene change and lives
// for the whole run. It starts the analytics and social-network services,
// polls the remote configuration (every 0.1 s of game time, at most 50
// times, so about 5 s), sets GameManager::realGame from the remote value
// "Fake" (only the exact text "true" selects the alternative list), reports
// the choice as custom dimension 01 ("A" the main list, "B" the
// alternative), and one frame plus 0.1 s later loads the scene "Game" in
// place of the loader scene.
//
// An error while reading "Fake" is logged; realGame keeps its value, no
// dimension is set and "Game" still loads. A social service that fails to
// initialise only logs.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/ui/UILoadingBar.h"

namespace vandoly {

class QuorrelLoader : public engine::Behaviour {
 public:
  static constexpr float kPollSeconds = 0.1f;
  static constexpr int kMaxPolls = 50;

  engine::Ref<UILoadingBar> loadingBar;  // the background variant's bar

  void onStart() override;

  engine::Routine doInitialize();
  engine::Routine doMarkRealGame(bool realGame);
  void SocialInitCallback();
  // The network attribution has nothing to register on this platform.
  void RegisterAppForNetworkAttribution() {}
  void StartGame();
  bool shouldBeRealGame() const { return true; }
  // The background variant: "Game" loads beside the loader scene while the
  // bar shows its progress. Nothing on the start-up road starts it.
  engine::Routine LoadYourAsyncScene();
  void InitializeQuorrel() { startRoutine(doInitialize()); }
};

}  // namespace vandoly
