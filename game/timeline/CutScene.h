#pragma once
// One segment of a level's chain of cut scenes: an object that is active
// while it is the current segment. Advancing deactivates it and activates
// the object of `next`; the last segment of a chain has no `next`. The
// segment's level is found among the object and its parents when it is not
// set, again before every activation and advance, so a segment moved under
// another level follows it. An activated segment becomes its level's current
// one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class StepRunnerLevel;

class CutScene : public engine::Behaviour {
 public:
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<CutScene> next;

  void onCreate() override;
  void onActivate() override;

  // Only a segment whose own switch is on advances; any other call is ignored.
  virtual void advanceCutScene();
  virtual void advanceCutSceneByProgressProvider() { advanceCutScene(); }
  virtual void advanceCutSceneByContinueButton() { advanceCutScene(); }

  void init();
};

}  // namespace vandoly
