#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Screen.h"
#include "engine/services/Application.h"

namespace engine {

using Kind = InputEvent::Kind;

InputSystem::InputSystem(World& world) : world_(world) {
  hookId_ = world_.addHook(FramePhase::Input, [this] { beginFrame(); });
}

InputSystem::~InputSystem() { world_.removeHook(hookId_); }

// ---- scripting ----

void InputSystem::touchDown(int finger, Vec2 position) { queue(InputEvent::touch(Kind::TouchDown, finger, position)); }
void InputSystem::touchMove(int finger, Vec2 position) { queue(InputEvent::touch(Kind::TouchMove, finger, position)); }
void InputSystem::touchUp(int finger) { queue(InputEvent::touch(Kind::TouchUp, finger)); }
void InputSystem::touchUp(int finger, Vec2 position) { queue(InputEvent::touch(Kind::TouchUp, finger, position)); }
void InputSystem::touchCancel(int finger) { queue(InputEvent::touch(Kind::TouchCancel, finger)); }
void InputSystem::keyDown(KeyCode key) { queue(InputEvent::keyEvent(Kind::KeyDown, key)); }
void InputSystem::keyUp(KeyCode key) { queue(InputEvent::keyEvent(Kind::KeyUp, key)); }
void InputSystem::keyPress(KeyCode key) {
  keyDown(key);
  keyUp(key);  // waits a frame behind the down
}
void InputSystem::mouseDown(int button, Vec2 position) {
  queue(InputEvent::mouse(Kind::MouseDown, button, position, true));
}
void InputSystem::mouseMove(Vec2 position) { queue(InputEvent::mouse(Kind::MouseMove, 0, position, true)); }
void InputSystem::mouseUp(int button) { queue(InputEvent::mouse(Kind::MouseUp, button, Vec2(0.0f), false)); }
void InputSystem::typeText(std::string text) { queue(InputEvent::typed(std::move(text))); }
void InputSystem::queue(InputEvent event) { waiting_.push_back(std::move(event)); }

void InputSystem::play(const InputScript& script) {
  // Drop what was spent, so the buffer holds no more than the scripts still playing.
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(nextScheduled_));
  nextScheduled_ = 0;
  const long first = world_.clock().frameCount + 1;
  const Vec2 screen(static_cast<float>(script.screenWidth()), static_cast<float>(script.screenHeight()));
  const size_t playing = scheduled_.size();
  scheduled_.reserve(playing + script.entries().size());
  for (const InputScript::Entry& e : script.entries()) scheduled_.push_back({first + e.frame, e.event, screen});
  // Stable: on one frame, the scripts played earlier go first.
  std::inplace_merge(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(playing), scheduled_.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.frame < b.frame; });
}

// ---- state queries ----

bool InputSystem::anyKey() const { return std::find(keyHeld_.begin(), keyHeld_.end(), true) != keyHeld_.end(); }
bool InputSystem::anyKeyDownThisFrame() const {
  return std::find(keyPressed_.begin(), keyPressed_.end(), true) != keyPressed_.end();
}

namespace {
bool validButton(int button) { return button >= 0 && button < InputSystem::kMouseButtons; }
// Ended or cancelled: listed for this one frame, no longer down.
bool lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

bool InputSystem::mouseButton(int button) const { return validButton(button) && mouse_.held[button]; }
bool InputSystem::mouseButtonDownThisFrame(int button) const { return validButton(button) && mouse_.pressed[button]; }
bool InputSystem::mouseButtonUpThisFrame(int button) const { return validButton(button) && mouse_.released[button]; }
bool InputSystem::deviceMouseButton(int button) const { return validButton(button) && deviceMouse_.held[button]; }
bool InputSystem::deviceMouseButtonDownThisFrame(int button) const {
  return validButton(button) && deviceMouse_.pressed[button];
}
bool InputSystem::deviceMouseButtonUpThisFrame(int button) const {
  return validButton(button) && deviceMouse_.released[button];
}

// ---- the frame ----

InputSystem::Channel InputSystem::channelOf(const InputEvent& event) {
  switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      return {0, event.id};
    case Kind::KeyDown:
    case Kind::KeyUp:
      return {1, static_cast<int>(event.key)};
    case Kind::MouseDown:
    case Kind::MouseUp:
      return {2, event.id};
    case Kind::MouseMove:
      return {3, 0};
    case Kind::Text:
      return {4, 0};
    case Kind::AppPause:
    case Kind::AppResume:
    case Kind::NetworkOff:
    case Kind::NetworkOn:
      return {5, 0};
  }
  return {4, 0};
}

bool InputSystem::changesState(const InputEvent& event) {
  switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchUp:
    case Kind::TouchCancel:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::MouseDown:
    case Kind::MouseUp:
      return true;
    default:
      return false;
  }
}

void InputSystem::beginFrame() {
  startFrameState();
  takeDueScriptEvents(world_.clock().frameCount);
  if (!waiting_.empty()) applyWaiting();
  simulateMouseFromTouches();
}

void InputSystem::takeDueScriptEvents(long frame) {
  const Vec2 actual(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (; nextScheduled_ < scheduled_.size() && scheduled_[nextScheduled_].frame <= frame; ++nextScheduled_) {
    Scheduled& due = scheduled_[nextScheduled_];
    if (due.event.hasPosition) due.event.position = due.event.position * actual / due.screen;
    waiting_.push_back(std::move(due.event));
  }
  if (nextScheduled_ == scheduled_.size()) {
    scheduled_.clear();
    nextScheduled_ = 0;
  }
}

bool InputSystem::changedThisFrame(Channel channel) const {
  return std::find(changed_.begin(), changed_.end(), channel) != changed_.end();
}

void InputSystem::applyWaiting() {
  changed_.clear();
  blocked_.clear();
  stillWaiting_.clear();
  for (InputEvent& event : waiting_) {
    const Channel channel = channelOf(event);
    const bool isBlocked = std::find(blocked_.begin(), blocked_.end(), channel) != blocked_.end();
    if (isBlocked || !apply(event)) {
      if (!isBlocked) blocked_.push_back(channel);
      stillWaiting_.push_back(std::move(event));
    }
  }
  std::swap(waiting_, stillWaiting_);
}

void InputSystem::startFrameState() {
  std::erase_if(touches_, lifted);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  keyPressed_.fill(false);
  keyReleased_.fill(false);
  deviceMouse_.pressed.fill(false);
  deviceMouse_.released.fill(false);
  deviceMovedThisFrame_ = false;
  typed_.clear();
}

bool InputSystem::apply(const InputEvent& event) {
  const Channel channel = channelOf(event);
  const Channel pointer{3, 0};
  if (changesState(event)) {
    if (changedThisFrame(channel)) return false;
    changed_.push_back(channel);
    // The pointer stays where a button changed until the next frame.
    if ((event.kind == Kind::MouseDown || event.kind == Kind::MouseUp) && !changedThisFrame(pointer))
      changed_.push_back(pointer);
  } else if (event.kind == Kind::TouchMove && changedThisFrame(channel)) {
    return false;  // a finger that went down or up this frame moves next frame
  } else if (event.kind == Kind::MouseMove && changedThisFrame(pointer)) {
    return false;
  }

  switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      applyTouch(event);
      break;
    case Kind::KeyDown: {
      if (keyboardTakesKey(event.key)) break;
      size_t k = index(event.key);
      if (!keyHeld_[k]) keyHeld_[k] = keyPressed_[k] = true;
      break;
    }
    case Kind::KeyUp: {
      size_t k = index(event.key);
      if (keyHeld_[k]) {
        keyHeld_[k] = false;
        keyReleased_[k] = true;
      }
      break;
    }
    case Kind::MouseDown:
      mouseDevice_ = true;
      if (!validButton(event.id)) break;
      deviceMouse_.position = event.position;
      deviceMovedThisFrame_ = true;
      if (!deviceMouse_.held[event.id]) deviceMouse_.held[event.id] = deviceMouse_.pressed[event.id] = true;
      break;
    case Kind::MouseMove:
      mouseDevice_ = true;
      deviceMouse_.position = event.position;
      deviceMovedThisFrame_ = true;
      break;
    case Kind::MouseUp:
      mouseDevice_ = true;
      if (validButton(event.id) && deviceMouse_.held[event.id]) {
        deviceMouse_.held[event.id] = false;
        deviceMouse_.released[event.id] = true;
      }
      break;
    case Kind::Text:
      if (keyboard_ && keyboard_->active())
        typeIntoKeyboard(event.text);
      else
        typed_ += event.text;
      break;
    case Kind::AppPause: Application::pause(); break;
    case Kind::AppResume: Application::resume(); break;
    case Kind::NetworkOff: Application::setInternetReachability(NetworkReachability::NotReachable); break;
    case Kind::NetworkOn:
      Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
      break;
  }
  return true;
}

Touch* InputSystem::findTouch(int finger) {
  for (Touch& t : touches_)
    if (t.fingerId == finger && !lifted(t)) return &t;
  return nullptr;
}

void InputSystem::applyTouch(const InputEvent& event) {
  const int finger = event.id;
  if (ignoredFingers_.count(finger)) {
    if (event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel) ignoredFingers_.erase(finger);
    return;
  }
  Touch* touch = findTouch(finger);
  switch (event.kind) {
    case Kind::TouchDown: {
      if (touch) return;  // already down: a second landing of the same finger means nothing
      const bool othersDown = !std::all_of(touches_.begin(), touches_.end(), lifted);
      if (!multiTouchEnabled_ && othersDown) {
        ignoredFingers_.insert(finger);
        return;
      }
      touches_.push_back(Touch{finger, event.position, Vec2(0.0f), TouchPhase::Began});
      return;
    }
    case Kind::TouchMove:
      if (!touch) return;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      return;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (!touch) return;
      if (event.hasPosition) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
      }
      touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return;
    default:
      return;
  }
}

void InputSystem::simulateMouseFromTouches() {
  const Vec2 lastPosition = mouse_.position;
  mouse_ = deviceMouse_;
  mouse_.position = deviceMovedThisFrame_ ? deviceMouse_.position : lastPosition;
  if (!simulateMouse_) {
    simulatedPress_ = false;
    return;
  }
  if (!touches_.empty()) {
    const Touch& primary = touches_.front();
    mouse_.position = primary.position;
    if (primary.phase == TouchPhase::Began) {
      mouse_.pressed[0] = true;
      simulatedPress_ = true;
    } else if (lifted(primary)) {
      if (simulatedPress_) mouse_.released[0] = true;
      simulatedPress_ = false;
    }
  }
  if (simulatedPress_) mouse_.held[0] = true;
}

// ---- the on-screen keyboard ----

std::shared_ptr<OnScreenKeyboard> InputSystem::openKeyboard(std::string text, OnScreenKeyboard::Options options) {
  if (keyboard_ && keyboard_->active()) keyboard_->loseFocus();
  keyboard_ = std::make_shared<OnScreenKeyboard>(std::move(text), options);
  return keyboard_;
}

void InputSystem::typeIntoKeyboard(const std::string& text) {
  // Only the keyboard sees what is typed into it: a secure pad's digits go
  // nowhere else, neither to inputString nor to any log.
  size_t start = 0;
  for (size_t at = text.find('\b'); at != std::string::npos; at = text.find('\b', start)) {
    keyboard_->type(text.substr(start, at - start));
    keyboard_->backspace();
    start = at + 1;
  }
  keyboard_->type(text.substr(start));
}

bool InputSystem::keyboardTakesKey(KeyCode key) {
  if (!keyboard_ || !keyboard_->active()) return false;
  switch (key) {
    case KeyCode::Return: keyboard_->submit(); return true;
    case KeyCode::Escape: keyboard_->cancel(); return true;
    case KeyCode::Backspace: keyboard_->backspace(); return true;
    default: return false;
  }
}

std::shared_ptr<OnScreenKeyboard> InputSystem::keyboard() const {
  return keyboard_ && keyboard_->active() ? keyboard_ : nullptr;
}

}  // namespace engine
