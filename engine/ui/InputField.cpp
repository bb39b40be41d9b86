/*
 * Each frame while focused, onUpdateSelected feeds the typed characters through type(), which
 * edits a copy and hands it to setText(). That trims the text, stores it, refreshes the display
 * and notifies listeners. Selection, clicks and deactivation switch focused_, and endEdit() is
 * where an editing session closes.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

// The limit counts bytes. With a limit of 4, "12345" becomes "1234", and if the field already
// holds "1234" nothing is stored or announced.
void InputField::setText(std::string text) {
  if (characterLimit > 0 && static_cast<int>(text.size()) > characterLimit)
    text.resize(static_cast<size_t>(characterLimit));
  if (text == text_) return;
  setTextWithoutNotify(std::move(text));
  onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  show();
}

void InputField::show() {
  if (Text* shown = textComponent.get()) {
    const bool hidden = contentType == ContentType::Pin || contentType == ContentType::Password;
    shown->text = hidden ? std::string(text_.size(), '*') : text_;
  }
  if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

bool InputField::accepts(char c) const {
  // The character tests of <cctype> are undefined for negative values, which a plain char may
  // hold.
  const auto u = static_cast<unsigned char>(c);
  switch (contentType) {
    case ContentType::IntegerNumber:
      return std::isdigit(u) || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
      return std::isdigit(u) || (c == '-' && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return std::isalnum(u);
    case ContentType::Pin:
      return std::isdigit(u);
    default:
      // Where char is signed, bytes of multi-byte UTF-8 characters are negative and fail the first
      // test, so the second one admits them. Control characters such as tab are refused.
      return c >= ' ' || u >= 0x80;
  }
}

void InputField::type(const std::string& characters) {
  // Working on a copy lets setText() compare against the old text and notify once for the whole
  // batch: "ab" followed by '\b' gives one call, with "a" added.
  std::string edited = text_;
  bool submitted = false;
  for (char c : characters) {
    if (c == '\b') {
      if (!edited.empty()) edited.pop_back();
    } else if (c == '\n' || c == '\r') {
      submitted = true;
      // Characters after the line break in the same batch are dropped.
      break;
    } else if (accepts(c) && (characterLimit <= 0 || static_cast<int>(edited.size()) < characterLimit)) {
      edited += c;
    }
  }
  // The text is stored before endEdit(), so the end listeners receive the finished text.
  setText(std::move(edited));
  if (submitted) endEdit(true);
}

void InputField::activateInputField() {
  // A click on a field that is already focused must not replace the text Escape would restore.
  if (focused_ || readOnly || !isInteractable()) return;
  focused_ = true;
  textAtActivation_ = text_;
}

void InputField::deactivateInputField() {
  if (focused_) endEdit(false);
}

void InputField::endEdit(bool submit) {
  // Focus is cleared before the listeners run, so one that calls deactivateInputField() does not
  // end the edit twice.
  focused_ = false;
  onEndEdit.invoke(text_);
  if (submit) onSubmit.invoke(text_);
}

void InputField::onCreate() {
  Selectable::onCreate();
  show();
}

void InputField::onDeactivate() {
  deactivateInputField();
  Selectable::onDeactivate();
}

void InputField::onSelect(BaseEventData& event) {
  Selectable::onSelect(event);
  activateInputField();
}

void InputField::onDeselect(BaseEventData& event) {
  Selectable::onDeselect(event);
  deactivateInputField();
}

void InputField::onPointerClick(PointerEventData&) { activateInputField(); }

void InputField::onUpdateSelected(BaseEventData&) {
  if (!focused_) return;
  // Checked before the typed characters are read, so those arriving in the same frame as Escape
  // are not added.
  if (Input::getKeyDown(KeyCode::Escape)) {
    setText(textAtActivation_);
    endEdit(false);
    return;
  }
  type(Input::inputString());
  // type() may already have submitted on a line break in this frame; without the second focus
  // test, onSubmit would be called twice.
  if (focused_ && (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter))) endEdit(true);
}

namespace {
// "text" is set through the silent setter, so filling the field from content does not call
// onValueChanged.
const TypeRegistration<InputField, Selectable> registration("InputField", [](auto& t) {
  t.field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit)
      .field("contentType", &InputField::contentType)
      .field("readOnly", &InputField::readOnly)
      .property("text", &InputField::text, &InputField::setTextWithoutNotify)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit)
      .field("onSubmit", &InputField::onSubmit);
});
}  // namespace

}  // namespace engine
