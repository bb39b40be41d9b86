/*
 * Stamps the game time, and whether the gameplay screen was up, on each update that sees a touch;
 * without a touch both values stay as they were.
 */
#include "game/economy/TouchTimestampMonitor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIGameplay.h"

namespace vandoly {

// Activation counts as a touch, so the idle time starts here and not at 0.
void TouchTimestampMonitor::onActivate() { lastTouchTimestamp = engine::Time::time(); }

void TouchTimestampMonitor::onUpdate() { handleTouchInput(); }

void TouchTimestampMonitor::handleTouchInput() {
  // Every touch of the frame, in any phase, counts the same.
  if (engine::Input::touchCount() > 0) handleTouch();
}

void TouchTimestampMonitor::handleTouch() {
  lastTouchTimestamp = engine::Time::time();
  const GameManager* manager = GameManager::Instance.get();
  // Describes the moment of the last touch, not the present screen; without a GameManager it is
  // false.
  isTouchDuringGameplay = manager && dynamic_cast<const UIGameplay*>(manager->getUi()) != nullptr;
}

namespace {

const engine::TypeRegistration<TouchTimestampMonitor, engine::Behaviour> registration("TouchTimestampMonitor");

}  // namespace
}  // namespace vandoly
