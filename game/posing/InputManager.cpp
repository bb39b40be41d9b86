#include "game/posing/InputManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<InputManager, engine::Behaviour> registration("InputManager", [](auto& t) {
  t.field("endTouch", &InputManager::endTouch)
      .field("startTouch", &InputManager::startTouch)
      .field("touchDown", &InputManager::touchDown)
      .field("touchToggledTimestamp", &InputManager::touchToggledTimestamp)
      .field("touchMovedTimestamp", &InputManager::touchMovedTimestamp)
      .field("touchTimestamp", &InputManager::touchTimestamp)
      .field("inputEnabled", &InputManager::inputEnabled)
      .field("supportMultiTouch", &InputManager::supportMultiTouch);
});

// The engine's vector-equality tolerance (1e-5), squared.
constexpr float kMinMoveSqr = 9.99999944e-11f;

}  // namespace

void InputManager::onStart() {
  if (GameManager* manager = GameManager::Instance.get()) supportMultiTouch = manager->supportMultiTouch;
}

void InputManager::handleTouchInput() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    handleTouch(touch.fingerId, touch.position, touch.phase);
    if (!supportMultiTouch) break;
  }
}

void InputManager::handleTouch(int, engine::Vec2 touchPosition, engine::TouchPhase touchPhase) {
  touchTimestamp = engine::Time::time();
  if (touchPhase == engine::TouchPhase::Began) {
    if (!inputEnabled) return;
    startTouch = endTouch = touchPosition;
    setTouchDown(true);
  }
  if (!touchDown) return;
  switch (touchPhase) {
    case engine::TouchPhase::Ended:
      endTouch = touchPosition;
      setTouchDown(false);
      return;
    case engine::TouchPhase::Moved: {
      const engine::Vec2 delta = touchPosition - endTouch;
      if (engine::math::sqrMagnitude(delta) >= kMinMoveSqr) {
        touchMovedTimestamp = touchTimestamp;
        touchMovementListeners.invoke(delta);
      }
      endTouch = touchPosition;
      return;
    }
    default:
      return;
  }
}

void InputManager::setTouchDown(bool b) {
  if (b == touchDown) return;
  touchDown = b;
  touchToggleListeners.invoke(b);
  touchToggledTimestamp = engine::Time::time();
}

engine::Vec2 InputManager::getTouchPositionRatio() const {
  return {endTouch.x / static_cast<float>(engine::Screen::width()),
          endTouch.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace vandoly
