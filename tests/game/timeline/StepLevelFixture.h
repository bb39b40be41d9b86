#pragma once
// A step level built in code: a StepRunnerLevel whose player runs a two-step
// sequence (2 s + 2 s) driven by a LinearStepTimelineUpdater, with one
// draggable point in the second step whose completion the test sets. Frames
// are 0.02 s. The remote switches come from a registry that is never woken,
// so no store or remote configuration is read; step reports reach a sink
// that records them.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/services/PreferenceStore.h"
#include "engine/runtime/World.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/GameManager.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/SequenceBuilder.h"

namespace vandoly::testing {

// A draggable point completed by the test: `progress` is its completion and
// `completed` its completion test.
class HeldStepPoint : public DraggableStepPoint {
 public:
  float progress = 0.0f;
  bool completed = false;
  int slidersBuilt = 0;

  float getProgress() override { return progress; }
  bool checkDeactivation() override { return DraggableStepPoint::checkDeactivation() || completed; }
  bool createSliders() override {
    if (!DraggableStepPoint::createSliders()) return false;
    ++slidersBuilt;
    return true;
  }
};

// Step reports as "Start 1", "Complete 1", "Fail 2".
class RecordingSink : public AnalyticsHelper {
 public:
  std::vector<std::string> reports;
  void OnLevelStepStarted(int, int step) override { reports.push_back("Start " + std::to_string(step)); }
  void OnLevelStepComplete(int, int step) override { reports.push_back("Complete " + std::to_string(step)); }
  void OnLevelStepFailed(int, int step) override { reports.push_back("Fail " + std::to_string(step)); }
};

// Remote switches without a store: the registry is never woken.
class DormantSwitches {
 public:
  explicit DormantSwitches(engine::SceneObject& holder) {
    holder.setActive(false);
    FeatureFlagsV2::Instance = holder.addComponent<FeatureFlagsV2>();
  }
  ~DormantSwitches() { FeatureFlagsV2::Instance = nullptr; }
  FeatureFlagsV2& operator*() const { return *FeatureFlagsV2::Instance; }
  FeatureFlagsV2* operator->() const { return FeatureFlagsV2::Instance.get(); }
};

class StepLevelFixture : public SequenceBuilder {
 protected:
  // Window start 2.0 s, sliding start S = 2.5 s, step time T = 3.5 s.
  static constexpr float kWindowStart = 2.0f;
  static constexpr float kSlidingStart = 2.5f;
  static constexpr float kStepTime = 3.5f;

  StepLevelFixture()
      : switches(makeObject("Switches")),
        levelObject(makeObject("Level")),
        walk(addStep("Walk", 2.0f)),
        kick(addStep("Kick", 2.0f)) {
    world.clock().frameTime = 0.02f;
    engine::Preferences::use(engine::PreferenceStore::inMemory());  // a finished level stores the next one
    switches->ik.setEnabled(true);
    auto& managerObject = makeObject("GameManager");
    sink = managerObject.addComponent<RecordingSink>();
    manager = managerObject.addComponent<GameManager>();
    levelObject.setActive(false);
    level = levelObject.addComponent<StepRunnerLevel>();
    root.transform().setParent(&levelObject.transform());
    root.addComponent<engine::Animator>();  // the points find the player above it
    player = root.addComponent<PlayerCharacter>();
    updater = makeObject("Updater", &root).addComponent<LinearStepTimelineUpdater>();
    updater->stepSequence = sequence;
    updater->autoplay = true;
    player->updater = updater;
    point = makeObject("Point", &kick.object()).addComponent<HeldStepPoint>();
    point->sliderStepTime = 0.25f;
    point->stepTime = 0.75f;
    point->leadUpDuration = 0.5f;
  }
  ~StepLevelFixture() override { GameManager::Instance = nullptr; }

  // Wakes the level with everything below it and runs its first frame.
  void startLevel() {
    root.setActive(true);  // live with the level, so the level finds its player
    levelObject.setActive(true);
    stepFrames(1);
    timeline = sequence->timeline.get();
  }
  // Puts the playhead at `seconds` without moving anything else.
  void placeAt(float seconds) { timeline->setTime(seconds, false, true); }
  // Frames until the point holds the player's timeline (at most `limit`).
  int framesUntilHeld(int limit = 500) {
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (updater->breakpoint) return n;
    }
    return -1;
  }

  DormantSwitches switches;
  engine::SceneObject& levelObject;
  Step& walk;
  Step& kick;
  RecordingSink* sink = nullptr;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  PlayerCharacter* player = nullptr;
  LinearStepTimelineUpdater* updater = nullptr;
  HeldStepPoint* point = nullptr;
  Timeline* timeline = nullptr;
};

}  // namespace vandoly::testing
