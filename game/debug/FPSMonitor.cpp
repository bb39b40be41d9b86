/*
 * Counts frames until a period of real time is over, then turns the count into a rate, shows it
 * and decides on post-processing. onStart() sets the end of the first period, and each completed
 * period moves it on.
 */
#include "game/debug/FPSMonitor.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FPSMonitor, engine::Behaviour> registration("FPSMonitor", [](auto& t) {
  t.field("text", &FPSMonitor::text);
});

std::string formatDisplay(int fps, int target) {
  std::string out(FPSMonitor::display);
  // The 3 is the length of a placeholder. `display` must contain both, since replace throws when
  // find returns npos.
  out.replace(out.find("{0}"), 3, std::to_string(fps));
  out.replace(out.find("{1}"), 3, std::to_string(target));
  return out;
}

engine::SceneObject* findPostProcessingVolume() {
  for (engine::SceneObject* root : engine::activeSceneRoots())
    if (auto* volume = root->getComponentInChildren<engine::PostProcessVolume>(true)) return &volume->object();
  return nullptr;
}

}  // namespace

// The latest monitor created takes over `Instance`.
void FPSMonitor::onCreate() { Instance = this; }

void FPSMonitor::onStart() { m_FpsNextPeriod = engine::Time::unscaledTime() + fpsMeasurePeriod; }

void FPSMonitor::onUpdate() {
  ++m_FpsAccumulator;
  if (engine::Time::unscaledTime() > m_FpsNextPeriod) completePeriod();
}

void FPSMonitor::completePeriod() {
  m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
  m_FpsAccumulator = 0;
  // On the grid from the start, so a long frame is caught up one period a frame.
  m_FpsNextPeriod += fpsMeasurePeriod;
  if (text) text->setText(formatDisplay(m_CurrentFps, engine::Time::targetFrameRate()));
  // Exactly 40 frames still counts as slow; 41 is enough to ask for post-processing.
  setPostProcessingEnabled(m_CurrentFps > slowFrameCount);
}

void FPSMonitor::setPostProcessingEnabled(bool enabled) {
  ++changeCounter;
  // The counter also grows while nothing changes, so this sets a minimum distance between
  // switches: a slow device switches at its fourth period, but after ten steady ones a single slow
  // period is enough.
  if (changeCounter < switchEveryPeriods || enabled == postProcessingEnabled) return;
  changeCounter = 0;
  postProcessingEnabled = enabled;
  if (engine::SceneObject* volume = findPostProcessingVolume()) volume->setActive(enabled);
}

}  // namespace vandoly
