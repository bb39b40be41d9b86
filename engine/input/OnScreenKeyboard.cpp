#include "engine/input/OnScreenKeyboard.h"

#include <cctype>

#include "engine/input/InputSystem.h"

namespace engine {

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string text, Options options) {
  return World::running("OnScreenKeyboard::open").system<InputSystem>().openKeyboard(std::move(text), options);
}

bool OnScreenKeyboard::isVisible() {
  auto* input = World::existingSystem<InputSystem>();
  return input && input->keyboard() != nullptr;
}

void OnScreenKeyboard::setText(std::string text) { text_ = std::move(text); }

void OnScreenKeyboard::setActive(bool active) {
  if (!active && status_ == Status::Visible) close(Status::LostFocus);
}

void OnScreenKeyboard::type(const std::string& characters) {
  if (!active()) return;
  for (char c : characters) {
    if (options_.characterLimit > 0 && static_cast<int>(text_.size()) >= options_.characterLimit) return;
    if (options_.type == Type::NumberPad && !std::isdigit(static_cast<unsigned char>(c))) continue;
    if (!options_.multiline && c == '\n') continue;
    text_ += c;
  }
}

void OnScreenKeyboard::backspace() {
  if (active() && !text_.empty()) text_.pop_back();
}

void OnScreenKeyboard::submit() {
  if (active()) close(Status::Done);
}
void OnScreenKeyboard::cancel() {
  if (active()) close(Status::Canceled);
}
void OnScreenKeyboard::loseFocus() {
  if (active()) close(Status::LostFocus);
}

void OnScreenKeyboard::close(Status status) { status_ = status; }

}  // namespace engine
