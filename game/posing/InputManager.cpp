/*
 * Feeds the platform's touches through handleTouch each frame and keeps one press state for all of
 * them. A Began touch records the start and raises the state through setTouchDown; later phases
 * act only while it is down, reporting moves and ending the press on Ended.
 */
#include "game/posing/InputManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/flow/FeatureFlags.h"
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
constexpr int kNoticeSearchDepth = 3;

// Under the strict no-connection settings a finger landing while the
// internet-required notice is up belongs to the notice, not to the level.
bool internetNoticeHoldsTouches() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  if (!flags || !flags->strictNoWifi || !flags->wifiRequired) return false;
  // The static flag is tested first, so the scene search runs only while it is set; the search
  // then confirms that a notice is really in the scene.
  return InternetRequiredUI::isInternetRequiredUiDisplayed &&
         TransformUtils::findInScene<InternetRequiredUI>(kNoticeSearchDepth) != nullptr;
}

}  // namespace

void InputManager::onStart() {
  if (GameManager* manager = GameManager::Instance.get()) supportMultiTouch = manager->supportMultiTouch;
}

void InputManager::handleTouchInput() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    handleTouch(touch.fingerId, touch.position, touch.phase);
    // Without multi-touch only the first touch in the list counts, so a second finger is ignored
    // while the first is listed.
    if (!supportMultiTouch) break;
  }
}

void InputManager::handleTouch(int, engine::Vec2 touchPosition, engine::TouchPhase touchPhase) {
  touchTimestamp = engine::Time::time();
  if (touchPhase == engine::TouchPhase::Began) {
    // A refused touch leaves touchDown as it was. If no press is down, the finger's later moves
    // and lift are dropped by the touchDown check below.
    if (!inputEnabled || internetNoticeHoldsTouches()) return;
    // endTouch is reset too, or the first move would be measured from where the previous touch
    // ended.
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
      // Advanced after the listeners ran, and even when the move was too small to report. With x
      // going 100, 104, 110 the deltas are 4 and then 6.
      endTouch = touchPosition;
      return;
    }
    default:
      return;
  }
}

void InputManager::setTouchDown(bool b) {
  // Repeats are dropped: with multi-touch, a second finger landing during a press resets
  // startTouch and endTouch but sends no second notification.
  if (b == touchDown) return;
  // Flipped before the listeners run, so a listener that calls back with the same value returns at
  // once.
  touchDown = b;
  touchToggleListeners.invoke(b);
  touchToggledTimestamp = engine::Time::time();
}

engine::Vec2 InputManager::getTouchPositionRatio() const {
  // endTouch outlives the press, so after a lift this still gives the last position; x = 540 on a
  // width of 1080 gives 0.5.
  return {endTouch.x / static_cast<float>(engine::Screen::width()),
          endTouch.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace vandoly
