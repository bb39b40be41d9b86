#pragma once
// The app's start on the sample content, with the preferences in memory, up to
// a main level in play, and the finger the steady-frame tests and the level
// benchmark play it with: on level 1 a drag in a slow circle over the posing
// step's right-hand guide point, on level 2 a hold that runs the player into
// the beam, then the rewind after the hit.
#include <cmath>
#include <stdexcept>

#include "engine/content/ContentFiles.h"
#include "engine/content/LayerTable.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "game/ui/UITransition.h"

namespace vandoly::testing {

class SampleLevelRun {
 public:
  // Where the right hand's guide point of level 1's posing step shows (the
  // shipped script grabs it there); the circle around it keeps the pose
  // short of its target.
  static constexpr engine::Vec2 kDragCentre{565.0f, 983.0f};
  static constexpr float kDragRadius = 30.0f;
  static constexpr long kStartUpFrames = 1200;
  // Frames into the rewind's run back (2 s) by which the hit's effect is gone.
  static constexpr int kRewindSettleFrames = 60;

  // Main level `levelIndex` (1 is the first) in play, the start screen tapped away.
  explicit SampleLevelRun(int levelIndex) : input(world.system<engine::InputSystem>()) {
    engine::ContentFiles::setRoot(VANDOLY_SOURCE_DIR "/content");
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    if (levelIndex != 1) engine::Preferences::setInt(GameManager::LEVEL_INDEX_KEY, levelIndex);
    engine::Application::setPlaying(true);
    engine::LayerTable::load();
    engine::AnalyticsRecorder::of(world).settings.remoteConfigFile = VANDOLY_SOURCE_DIR "/content/remote-config.json";
    world.createScene("Boot");
    engine::SceneLoader::loadScene("Loader");
    untilStartScreen();
    input.touchDown(0, {540.0f, 960.0f});
    world.stepFrames(2);
    input.touchUp(0);
    world.stepFrames(2);
    if (!manager().level) throw std::runtime_error("the level is not in play");

  }
  ~SampleLevelRun() { engine::Preferences::close(); }
  SampleLevelRun(const SampleLevelRun&) = delete;
  SampleLevelRun& operator=(const SampleLevelRun&) = delete;

  GameManager& manager() const { return *GameManager::Instance; }
  Level& level() const { return *manager().level; }

  void switchLevelComponentsOff() {
    for (engine::Behaviour* b : level().object().getComponentsInChildren<engine::Behaviour>(true))
      b->setEnabled(false);
  }

  // The app's one-off start-up work is done (the ads are set up some seconds
  // in, and the rewarded one loads a little later): the frames watched from
  // now on are the level's own.
  bool startUpDone() {
    if (!QuorrelAdManager::Instance || !QuorrelAdManager::Instance->interstitialAd) return false;
    const engine::AdsSimulator& ads = engine::AdsSimulator::of(world);
    return ads.isRewardedAvailable();
  }

  // Level 1: the run goes to the posing step, and the finger comes down on a
  // guide point.
  void holdAtPosingStep() {
    input.touchDown(0, {540.0f, 600.0f});
    world.stepFrames(100);
    input.touchUp(0);
    world.stepFrames(5);
    input.touchDown(0, kDragCentre);
    world.stepFrames(2);
    const auto* step = level().object().getComponentInChildren<IKStepPoint>();
    if (!step || !step->touchRecognized) throw std::runtime_error("the finger is not on the posing step");
  }
  // Drags from `frame` on until the start-up work is done; the next frame.
  long dragUntilStartUpDone(long frame) {
    for (const long last = frame + kStartUpFrames; !startUpDone(); ++frame) {
      if (frame > last) throw std::runtime_error("the app's start-up work never ended");
      dragFrame(frame);
    }
    return frame;
  }
  // A turn every 4 seconds: the finger never rests.
  void dragFrame(long frame) {
    const float a = static_cast<float>(frame % 240) * (6.2831853f / 240.0f);
    input.touchMove(0, kDragCentre + kDragRadius * engine::Vec2(std::cos(a), std::sin(a)));
    world.step();
  }

  // Level 2: the finger comes down and the player runs toward the beam.
  void holdToRun() { input.touchDown(0, {540.0f, 600.0f}); }
  // Holds the run short of the beam, the playhead back where it was every
  // `stretch` frames, until the start-up work is done.
  void runUntilStartUpDone(long stretch) {
    const float start = playhead().time;
    for (long frame = 1; !startUpDone(); ++frame) {
      if (frame > kStartUpFrames) throw std::runtime_error("the app's start-up work never ended");
      world.step();
      if (frame % stretch == 0) playhead().setTime(start, true, true);
    }
  }
  PlayerCharacter& player() const { return *dynamic_cast<StepRunnerLevel&>(level()).player; }
  Timeline& playhead() const { return *player().updater->timeline(); }
  // The beam hits (within `frames`), the finger lets go and the rewind starts
  // to run back; false when the beam never hit.
  bool untilRewindRuns(int frames) {
    for (int f = 0; f < frames && player().failureCount == 0; ++f) world.step();
    if (player().failureCount == 0) return false;
    input.touchUp(0);
    for (int f = 0; f < frames; ++f) {
      world.step();
      auto* slider = player().object().getComponent<TimelineProgressSlider>();
      if (slider && !slider->resumed) {
        slider->resume();  // what a double tap on the hint does
        world.stepFrames(2);
        return true;
      }
    }
    return false;
  }
  bool rewinding() const { return player().object().getComponent<TimelineProgressSlider>() != nullptr; }

  engine::World world;
  engine::InputSystem& input;

 private:
  void untilStartScreen() {
    for (int frame = 0; frame < 1200; ++frame) {
      world.step();
      GameManager* m = GameManager::Instance.get();
      if (m && m->level && m->ui && !m->isLevelChangeRunning() && !TransformUtils::findInScene<UITransition>(1))
        return;
    }
    throw std::runtime_error("the start screen never came");
  }
};

}  // namespace vandoly::testing
