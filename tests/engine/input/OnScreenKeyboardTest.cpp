/*
 * Tests the on-screen keyboard both through its own methods and through the input system. While a
 * keyboard is visible, typed text and keys go to it and are kept from Input; once it is closed
 * they reach the game again. Opening one takes the focus from the one before, and a closed
 * keyboard keeps its final status.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/input/OnScreenKeyboard.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using Status = OnScreenKeyboard::Status;

class OnScreenKeyboardTest : public testing::WorldTest {
 protected:
  std::shared_ptr<OnScreenKeyboard> numberPad() {
    // Designated initializers must follow the order in which the fields are declared.
    return OnScreenKeyboard::open("", {.type = OnScreenKeyboard::Type::NumberPad,
                                       .autocorrection = false,
                                       .multiline = false,
                                       .secure = true,
                                       .characterLimit = 4});
  }
};

TEST_F(OnScreenKeyboardTest, NumberPadTakesDigitsUpToItsLimit) {
  auto pad = numberPad();
  EXPECT_TRUE(OnScreenKeyboard::isVisible());
  pad->type("04a8");
  EXPECT_EQ(pad->text(), "048");
  // The limit of 4 cuts the input instead of refusing it whole: the 2 fits as the fourth digit and
  // the 9 is dropped.
  pad->type("29");
  EXPECT_EQ(pad->text(), "0482");
  pad->backspace();
  EXPECT_EQ(pad->text(), "048");
  EXPECT_EQ(pad->status(), Status::Visible);
}

TEST_F(OnScreenKeyboardTest, EachWayOfClosingSetsItsStatusAndStopsInput) {
  struct Case {
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*close)(OnScreenKeyboard&);
    Status status;
  };
  const Case cases[] = {
      {[](OnScreenKeyboard& k) { k.submit(); }, Status::Done},
      {[](OnScreenKeyboard& k) { k.cancel(); }, Status::Canceled},
      {[](OnScreenKeyboard& k) { k.loseFocus(); }, Status::LostFocus},
      {[](OnScreenKeyboard& k) { k.setActive(false); }, Status::LostFocus},
  };
  for (const Case& c : cases) {
    auto pad = numberPad();
    c.close(*pad);
    EXPECT_EQ(pad->status(), c.status);
    EXPECT_FALSE(pad->active());
    EXPECT_FALSE(OnScreenKeyboard::isVisible());
    // Input after closing must leave both the text and the status alone; submit would otherwise
    // turn Canceled or LostFocus into Done.
    pad->type("1");
    pad->submit();
    EXPECT_EQ(pad->text(), "");
    EXPECT_EQ(pad->status(), c.status);  // a closed keyboard stays as it closed
  }
}

TEST_F(OnScreenKeyboardTest, OpeningAnotherTakesTheFocusFromTheFirst) {
  auto first = numberPad();
  auto second = OnScreenKeyboard::open("hello");
  EXPECT_EQ(first->status(), Status::LostFocus);
  EXPECT_EQ(world.system<InputSystem>().keyboard(), second);
  EXPECT_EQ(second->text(), "hello");
}

TEST_F(OnScreenKeyboardTest, TypingOfTheInputPathGoesToTheOpenKeyboardOnly) {
  LogCapture log;
  auto pad = numberPad();
  InputSystem& input = world.system<InputSystem>();
  // The \b reaches the script as a real backspace character. It removes the 9 from 0489, then the
  // 2 is added, which gives 0482.
  input.play(InputScript::parse("0 text 0489\n1 text \b2\n", "code.txt"));
  stepFrames(1);
  EXPECT_EQ(pad->text(), "0489");
  EXPECT_EQ(Input::inputString(), "");
  stepFrames(1);
  EXPECT_EQ(pad->text(), "0482");
  input.keyPress(KeyCode::Backspace);
  stepFrames(1);
  EXPECT_EQ(pad->text(), "048");
  EXPECT_FALSE(Input::getKey(KeyCode::Backspace));
  // The pad is opened as secure, so what is typed must not show up in the log. Each text it held
  // in full starts with 048, so one search covers them.
  for (const std::string& line : log.texts()) EXPECT_EQ(line.find("048"), std::string::npos) << line;
}

TEST_F(OnScreenKeyboardTest, ReturnSubmitsAndEscapeCancels) {
  InputSystem& input = world.system<InputSystem>();
  const struct {
    KeyCode key;
    Status status;
  } cases[] = {{KeyCode::Return, Status::Done}, {KeyCode::Escape, Status::Canceled}};
  for (const auto& c : cases) {
    auto pad = numberPad();
    input.keyPress(c.key);
    stepFrames(1);
    EXPECT_EQ(pad->status(), c.status);
    EXPECT_FALSE(Input::getKeyDown(c.key));  // the keyboard took it
    // Plays the key's release, so that it is not still queued when the next case opens its pad.
    stepFrames(1);
  }
}

TEST_F(OnScreenKeyboardTest, WithoutAnOpenKeyboardTypingAndKeysReachTheGame) {
  InputSystem& input = world.system<InputSystem>();
  // Opened and closed at once, so this covers a keyboard that was shut, not merely one that never
  // opened.
  numberPad()->submit();
  input.typeText("ab");
  input.keyPress(KeyCode::Return);
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "ab");
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
}

}  // namespace
}  // namespace engine
