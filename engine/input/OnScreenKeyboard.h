#pragma once
// The platform's on-screen keyboard (a number pad, or letters). Game code
// opens one and polls its text and status each frame; headless, a test plays
// the player's part with type / backspace / submit / cancel / loseFocus.
//
//   auto pad = OnScreenKeyboard::open("", {.type = OnScreenKeyboard::Type::NumberPad, .secure = true});
//   if (pad->status() == OnScreenKeyboard::Status::Visible && pad->text() == "0482") ...
//   pad->setActive(false);   // close it
//
// Only one keyboard is open at a time: opening another takes the focus from
// the first (its status becomes LostFocus). The keyboard belongs to the
// current World's input system; the handle stays valid after it closes.
#include <memory>
#include <string>

namespace engine {

class OnScreenKeyboard {
 public:
  enum class Type { Default, NumberPad, Email, Url };
  enum class Status {
    Visible,    // open and taking input
    Done,       // the player confirmed
    Canceled,   // the player dismissed it
    LostFocus,  // closed by code, or replaced by another keyboard
  };
  struct Options {
    Type type = Type::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;     // the text is shown as dots and never logged
    int characterLimit = 0;  // 0 = no limit
  };

  // Opens a keyboard on the current World's input system.
  static std::shared_ptr<OnScreenKeyboard> open(std::string text, Options options);
  static std::shared_ptr<OnScreenKeyboard> open(std::string text) { return open(std::move(text), Options{}); }
  // A keyboard of the current World is open.
  static bool isVisible();

  OnScreenKeyboard(std::string text, Options options) : text_(std::move(text)), options_(options) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);
  Status status() const { return status_; }
  bool active() const { return status_ == Status::Visible; }
  // false closes the keyboard (LostFocus when it was visible); true is ignored
  // once it is closed: open a new one instead.
  void setActive(bool active);
  const Options& options() const { return options_; }

  // ---- the player's part ----
  // Appends what fits the type (digits only on a number pad) and the limit.
  void type(const std::string& characters);
  void backspace();
  void submit();
  void cancel();
  void loseFocus();

 private:
  void close(Status status);

  std::string text_;
  Options options_;
  Status status_ = Status::Visible;
};

}  // namespace engine
