#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using Status = OnScreenKeyboard::Status;

class OnScreenKeyboardTest : public testing::WorldTest {
 protected:
  std::shared_ptr<OnScreenKeyboard> numberPad() {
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
  pad->type("29");
  EXPECT_EQ(pad->text(), "0482");
  pad->backspace();
  EXPECT_EQ(pad->text(), "048");
  EXPECT_EQ(pad->status(), Status::Visible);
}

TEST_F(OnScreenKeyboardTest, EachWayOfClosingSetsItsStatusAndStopsInput) {
  struct Case {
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

}  // namespace
}  // namespace engine
