/*
 * Forwards static queries to the InputSystem of the current World. The system is looked up anew on
 * each call, so no pointer is kept here across a change of World. Where the lookup gives null,
 * getters return a fixed answer and setters do nothing.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

InputSystem* system() { return World::currentSystem<InputSystem>(); }

// touches() returns a reference, so the empty list has to outlive the call; the local static does.
const std::vector<Touch>& noTouches() {
  static const std::vector<Touch> none;
  return none;
}

}  // namespace

const std::vector<Touch>& Input::touches() {
  InputSystem* s = system();
  return s ? s->touches() : noTouches();
}

const Touch& Input::getTouch(int index) {
  const auto& list = touches();
  // Without a system the list is empty, so index 0 throws too. The negative test must stay,
  // because the cast to size_t below would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range("Input::getTouch: there is no touch " + std::to_string(index) + " this frame (" +
                            std::to_string(list.size()) + " touches)");
  return list[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() {
  InputSystem* s = system();
  // Without a system this answers true, the default, unlike the key queries, which answer false.
  return !s || s->multiTouchEnabled();
}
void Input::setMultiTouchEnabled(bool on) {
  // Without a system the value is dropped, not stored for later.
  if (InputSystem* s = system()) s->setMultiTouchEnabled(on);
}
bool Input::simulateMouseWithTouches() {
  InputSystem* s = system();
  return !s || s->simulateMouseWithTouches();
}
void Input::setSimulateMouseWithTouches(bool on) {
  if (InputSystem* s = system()) s->setSimulateMouseWithTouches(on);
}

bool Input::getKey(KeyCode key) {
  InputSystem* s = system();
  return s && s->key(key);
}
bool Input::getKeyDown(KeyCode key) {
  InputSystem* s = system();
  return s && s->keyDownThisFrame(key);
}
bool Input::getKeyUp(KeyCode key) {
  InputSystem* s = system();
  return s && s->keyUpThisFrame(key);
}
bool Input::anyKey() {
  InputSystem* s = system();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  InputSystem* s = system();
  return s && s->anyKeyDownThisFrame();
}

bool Input::getMouseButton(int button) {
  InputSystem* s = system();
  return s && s->mouseButton(button);
}
bool Input::getMouseButtonDown(int button) {
  InputSystem* s = system();
  return s && s->mouseButtonDownThisFrame(button);
}
bool Input::getMouseButtonUp(int button) {
  InputSystem* s = system();
  return s && s->mouseButtonUpThisFrame(button);
}
Vec2 Input::mousePosition() {
  InputSystem* s = system();
  return s ? s->mousePosition() : Vec2(0.0f);
}

std::string Input::inputString() {
  InputSystem* s = system();
  return s ? s->inputString() : std::string();
}

}  // namespace engine
