#pragma once
// A one-line text entry. Selecting it (a tap, or select()) activates it; while
// active it takes the characters typed each frame (Input::inputString,
// '\b' deleting the last one), up to `characterLimit` (0 = none) and of its
// `contentType`. Return (or a typed line break) submits: the field goes
// inactive and calls onEndEdit and onSubmit with its text; Escape cancels:
// the text goes back to what it was at activation and onEndEdit is called.
// Losing the selection ends editing like a submit without onSubmit.
// onValueChanged hears every change of the text. `textComponent` shows the
// text (as '*'s for a Pin or Password field) and `placeholder` is enabled
// while the text is empty.
#include <array>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };

template <>
struct EnumNames<ContentType> {
  static constexpr std::array<std::pair<const char*, ContentType>, 6> names{
      {{"Standard", ContentType::Standard},
       {"IntegerNumber", ContentType::IntegerNumber},
       {"DecimalNumber", ContentType::DecimalNumber},
       {"Alphanumeric", ContentType::Alphanumeric},
       {"Pin", ContentType::Pin},
       {"Password", ContentType::Password}}};
};

class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  ListenerList<std::string> onValueChanged;
  ListenerList<std::string> onEndEdit;
  ListenerList<std::string> onSubmit;

  const std::string& text() const { return text_; }
  // Cut to the limit; notifies onValueChanged when it changes.
  void setText(std::string text);
  void setTextWithoutNotify(std::string text);

  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  void onCreate() override;
  void onDeactivate() override;
  void onSelect(BaseEventData& event) override;
  void onDeselect(BaseEventData& event) override;
  void onPointerClick(PointerEventData& event) override;
  void onUpdateSelected(BaseEventData& event) override;

 private:
  bool accepts(char c) const;
  void type(const std::string& characters);
  void endEdit(bool submit);
  void show();

  std::string text_;
  std::string textAtActivation_;
  bool focused_ = false;
};

}  // namespace engine
