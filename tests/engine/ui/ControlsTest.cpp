/*
 * Drives a toggle, a slider, input fields and a joystick with simulated touches, typed text and
 * keys, and checks both the state of the control and the calls its listeners get. Input takes
 * effect when a frame is stepped, so a step comes between the input and the check. Elements are
 * placed by corner and size in the same coordinates that the touches use.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ControlsTest : public testing::UiTest {
 protected:
  Canvas& canvas = makeCanvas();
};

TEST_F(ControlsTest, ToggleNotifiesOnlyWhenItsStateChanges) {
  Image& box = makeElement("Toggle", canvas, {0, 0}, {100, 100});
  Image& mark = makeElement("Check", box, {10, 10}, {80, 80});
  // The mark covers (50, 50), where the test taps; taking it out of hit testing lets the tap land
  // on the box.
  mark.raycastTarget = false;
  auto* toggle = box.object().addComponent<Toggle>();
  toggle->graphic = &mark;
  std::vector<bool> heard;
  toggle->onValueChanged.add([&](bool on) { heard.push_back(on); });

  toggle->setIsOn(true);  // already on
  // Changes the state and the graphic but calls no listener, so only the two taps below are heard.
  toggle->setIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.enabled());
  tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark.enabled());
  tap({50, 50});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  toggle->interactable = false;
  tap({50, 50});
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrackAndSetsSilentlyOnRequest) {
  Image& track = makeElement("Slider", canvas, {100, 100}, {400, 40});
  auto* slider = track.object().addComponent<Slider>();
  RectTransform& fill = RectTransform::of(makeObject("Fill", &track.object()));
  // With no size of its own the fill spans just its anchors, which the slider moves.
  fill.setSizeDelta({0, 0});
  slider->fillRect = &fill;
  std::vector<float> heard;
  slider->onValueChanged.add([&](float v) { heard.push_back(v); });

  slider->setValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(fill.anchorMax().x, 0.25f);
  EXPECT_TRUE(heard.empty());

  // The track runs from x = 100 to 500, so the touches at 200, 400 and 900 give 0.25, 0.75 and 2,
  // the last cut to 1.
  input.touchDown(0, {200, 120});  // a quarter along the track
  stepFrames(1);
  input.touchMove(0, {400, 120});
  stepFrames(1);
  input.touchMove(0, {900, 120});  // past the end: clamped
  stepFrames(1);
  input.touchUp(0);
  stepFrames(1);
  EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.0f}));  // the press at 0.25 changed nothing
  EXPECT_EQ(fill.anchorMax().x, 1.0f);

  slider->setValue(7.0f);  // clamped to 1: no change, no call
  EXPECT_EQ(heard.size(), 2u);
  slider->wholeNumbers = true;
  slider->maxValue = 10.0f;
  // Rounded to 3, which is 0.3 of the range from 0 to 10.
  slider->setValue(3.4f);
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
}

TEST_F(ControlsTest, InputFieldTypesSubmitsAndCancels) {
  Image& box = makeElement("Field", canvas, {0, 0}, {600, 80});
  auto& shown = makeElement<Text>("Text", box, {0, 0}, {600, 80});
  shown.raycastTarget = false;
  auto* field = box.object().addComponent<InputField>();
  field->textComponent = &shown;
  field->characterLimit = 8;
  std::vector<std::string> ended, submitted;
  field->onEndEdit.add([&](std::string t) { ended.push_back(t); });
  field->onSubmit.add([&](std::string t) { submitted.push_back(t); });

  field->select();
  EXPECT_TRUE(field->isFocused());
  // The x is the eighth character and just fits the limit; the backspace then removes it and
  // leaves seven.
  input.typeText("load 12x\b");
  stepFrames(1);
  EXPECT_EQ(field->text(), "load 12");
  EXPECT_EQ(shown.text, "load 12");
  // Seven characters leave room for one: the 3 goes in and 456 is dropped. Return arrives in the
  // same frame, so the text must be taken in before it is submitted.
  input.typeText("3456");  // the limit is 8
  input.keyPress(KeyCode::Return);
  stepFrames(1);
  EXPECT_EQ(field->text(), "load 123");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submitted, (std::vector<std::string>{"load 123"}));

  // Focusing again notes the current text, which is what Escape brings back after the two
  // deletions.
  tap({10, 10});
  EXPECT_TRUE(field->isFocused());
  input.typeText("\b\b");
  stepFrames(1);
  input.keyPress(KeyCode::Escape);
  stepFrames(1);
  EXPECT_EQ(field->text(), "load 123");  // Escape put it back
  // Ending the edit is reported for Return and for Escape alike, the second time with the restored
  // text; only Return submits.
  EXPECT_EQ(ended, (std::vector<std::string>{"load 123", "load 123"}));
  EXPECT_EQ(submitted.size(), 1u);

  stepFrames(1);
  input.typeText("zz");  // not focused: ignored
  stepFrames(1);
  EXPECT_EQ(field->text(), "load 123");
}

TEST_F(ControlsTest, PinFieldTakesDigitsAndShowsStars) {
  auto* field = makeElement("Pin", canvas, {0, 0}, {300, 80}).object().addComponent<InputField>();
  auto& shown = makeElement<Text>("Text", *field, {0, 0}, {300, 80});
  field->textComponent = &shown;
  field->contentType = ContentType::Pin;
  field->activateInputField();
  field->select();
  // The letter is dropped without stopping the digits after it.
  input.typeText("04a82");
  stepFrames(1);
  EXPECT_EQ(field->text(), "0482");
  // Only the shown text is masked; the field keeps the real digits.
  EXPECT_EQ(shown.text, "****");
}

TEST_F(ControlsTest, JoystickReadsTheOffsetFromItsCentreAndSnaps) {
  Image& pad = makeElement("Joystick", canvas, {100, 100}, {200, 200});  // centre (200, 200), half-size 100
  RectTransform& knob = RectTransform::of(makeObject("Handle", &pad.object()));
  auto* stick = pad.object().addComponent<Joystick>();
  stick->handle = &knob;

  // 50 right of the centre over a half-size of 100 gives 0.5, and the knob moves by the same 50.
  input.touchDown(0, {250, 200});
  stepFrames(1);
  EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick->vertical(), 0.0f);
  EXPECT_EQ(knob.anchoredPosition(), Vec2(50, 0));

  input.touchMove(0, {500, 200});  // beyond the rim: length 1
  stepFrames(1);
  EXPECT_FLOAT_EQ(stick->horizontal(), 1.0f);

  stick->snapY = true;
  // The offset is (0.1, -0.1). Snapping pushes the vertical part to the full -1 and leaves the
  // horizontal one alone.
  input.touchMove(0, {210, 190});
  stepFrames(1);
  EXPECT_FLOAT_EQ(stick->vertical(), -1.0f);
  EXPECT_FLOAT_EQ(stick->horizontal(), 0.1f);

  stick->deadZone = 0.2f;
  // The offset (0.05, 0.05) is about 0.07 long, inside the dead zone of 0.2, which wins even with
  // snapY still on.
  input.touchMove(0, {205, 205});
  stepFrames(1);
  EXPECT_EQ(stick->direction(), Vec2(0, 0));

  // Pushed out to the rim first, so that the release has something to reset.
  input.touchMove(0, {300, 200});
  stepFrames(1);
  input.touchUp(0);
  stepFrames(1);
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
  EXPECT_EQ(knob.anchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
