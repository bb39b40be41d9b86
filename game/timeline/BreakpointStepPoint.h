#pragma once
// A step point that can hold the player's timeline. The player's updater
// asks it every frame, through tryAdvanceBreakpoint, whether it may let go;
// a forced advance (continue button, an enemy's death) switches it off for
// good. `index` is the step number of the analytics reports, handed out by
// the StepRunnerLevel when the point first reports.
#include <string>

#include "engine/physics/Collision.h"
#include "game/timeline/StepPoint.h"

namespace vandoly {

class BreakpointStepPoint : public StepPoint {
 public:
  bool shouldForceDeactivate = false;  // forced off; never reactivates
  bool active = false;                 // holds the player's timeline
  bool wasActiveBefore = false;        // activated since its last reset
  // Seconds without own slow motion after a forced advance (0 = 3 s).
  float requireNonSloMoAfterBreakpoint = 0.0f;
  bool didEnemyDieDuringBreakpoint = false;
  bool forceSlowMoAfterBreakpoint = false;
  bool allowKilling = true;  // obstacles and enemies may kill the player meanwhile
  int index = -1;            // the step number; −1 until first reported

  virtual bool isWithinTimeModifyingRange(float /*globalTime*/) { return false; }
  virtual bool canKill();
  virtual float getCameraMinSmoothTime() { return 0.0f; }
  virtual void handleContinueButtonClicked() { allowKilling = false; }
  virtual std::string getTutorialHelperText() { return ""; }
  virtual bool canEnemyDieWhenCollidedWithPlayer(const engine::Collision& /*collision*/) { return true; }
  virtual void forceDeactivate();
  virtual bool checkDeactivation() { return shouldForceDeactivate; }
  // Returns whether the point switched off.
  virtual bool reset() { return false; }
  // The global time the timeline is given instead of globalTime.
  virtual float modifyTime(float globalTime, float /*deltaTime*/) { return globalTime; }
  virtual bool shouldSlowMoAfterAdvance() { return didEnemyDieDuringBreakpoint || forceSlowMoAfterBreakpoint; }
  // Global seconds; whether the holding updater may release the point.
  virtual bool tryAdvanceBreakpoint(float /*globalTime*/, float /*deltaTime*/) { return false; }
  // Called by an enemy that dies while this point holds the player.
  virtual void handlePlayerDied() { didEnemyDieDuringBreakpoint = true; }

  bool wasActive() const { return wasActiveBefore; }
  bool isActive() const { return active; }
  using StepPoint::isActive;
};

}  // namespace vandoly
