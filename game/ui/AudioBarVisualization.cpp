/*
 * Connects a row of bars to the music effect of the loaded level. The start collects the bars and
 * launches a routine that waits, finds the effect and wires both sides together; from then on the
 * effect can reach the row through its pointer and call setHeightScale().
 */
#include "game/ui/AudioBarVisualization.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/MusicSlowMoEffect.h"
#include "game/flow/GameManager.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AudioBarVisualization, engine::Behaviour> registration(
    "AudioBarVisualization", [](auto& t) {
      t.field("audioAnalyzer", &AudioBarVisualization::audioAnalyzer)
          .field("originalHeightScaleMultiplier", &AudioBarVisualization::originalHeightScaleMultiplier)
          .operation("setHeightScale", &AudioBarVisualization::setHeightScale);
    });

// Gives null when there is no manager, when the level is not a StepRunnerLevel, or when it has no
// effect.
MusicSlowMoEffect* loadedLevelMusicEffect() {
  const GameManager* manager = GameManager::Instance.get();
  const auto* level = manager ? dynamic_cast<const StepRunnerLevel*>(manager->level.get()) : nullptr;
  return level ? level->musicSlowMoEffect.get() : nullptr;
}

}  // namespace

void AudioBarVisualization::onStart() {
  if (!GameManager::realGame) {
    setEnabled(false);
    return;
  }
  std::vector<AudioBar*> bars;
  // Looks at direct children only, so a bar nested deeper is not collected.
  for (auto& child : object().children())
    if (AudioBar* bar = child->getComponent<AudioBar>()) bars.push_back(bar);
  audioBars.assign(bars.begin(), bars.end());
  for (AudioBar* bar : bars) bar->setHeightScaleMultiplier(originalHeightScaleMultiplier);
  startRoutine(doLinkToMusic());
}

engine::Routine AudioBarVisualization::doLinkToMusic() {
  for (int i = 0; i < kFrameEndsBeforeLinking; ++i) co_await engine::endOfFrame();
  MusicSlowMoEffect* effect = loadedLevelMusicEffect();
  if (!effect) {
    object().setActive(false);
    co_return;
  }
  effect->audioVisualization = this;
  if (audioAnalyzer) {
    // The source is set before the analyser is activated, so it does not wake without one.
    audioAnalyzer->source = effect->audioSource;
    audioAnalyzer->object().setActive(true);
  }
  for (const auto& bar : audioBars)
    if (bar) bar->object().setActive(true);
}

// Scales from the original multiplier, so repeated calls do not add up: 0.5 twice still gives half
// height.
void AudioBarVisualization::setHeightScale(float scale) {
  for (const auto& bar : audioBars)
    if (bar) bar->setHeightScaleMultiplier(originalHeightScaleMultiplier * scale);
}

}  // namespace vandoly
