/*
 * Tests input scripts from text to effect. The parse tests look at the entries, their order and
 * the exact error messages without a world; the play tests hand a script to the input system, step
 * frames and read the result through Input. Script frames count from the moment of play, and
 * positions are scaled from the script's screen to the actual one as they are played.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScriptParse, ReadsEveryCommandAndKeepsFrameOrder) {
  InputScript script = InputScript::parse(
      "# a tap and a key\n"
      "2 touch up 0 12.5 30\n"
      "0 touch down 0 10 20   # lands\n"
      "1 touch move 0 11 21\n"
      "\n"
      "3 key press k\n"
      "4 mouse down 1 5 6\n"
      "4 mouse move 7 8\n"
      "5 mouse up 1\n"
      "6 text 04 # 82\n"
      "7 touch cancel 3\n");
  const auto& e = script.entries();
  // Nine commands give ten entries, because the key press becomes a down and an up. The comment
  // line and the blank line give none.
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].frame, 0);
  EXPECT_EQ(e[0].event.kind, Kind::TouchDown);
  EXPECT_EQ(e[0].event.position, Vec2(10, 20));
  EXPECT_EQ(e[0].line, 3);
  EXPECT_EQ(e[1].event.kind, Kind::TouchMove);
  EXPECT_EQ(e[2].event.kind, Kind::TouchUp);
  EXPECT_TRUE(e[2].event.hasPosition);
  EXPECT_EQ(e[2].event.position, Vec2(12.5f, 30));
  EXPECT_EQ(e[3].event.kind, Kind::KeyDown);
  EXPECT_EQ(e[3].event.key, KeyCode::K);
  EXPECT_EQ(e[4].frame, 4);  // the press's release lands on the next frame
  // Frame 4 holds three entries, and they keep the order of their lines: the release from the key
  // press comes before the mouse down and the mouse move written below it.
  EXPECT_EQ(e[4].event.kind, Kind::KeyUp);
  EXPECT_EQ(e[5].event.kind, Kind::MouseDown);
  EXPECT_EQ(e[5].event.id, 1);
  EXPECT_EQ(e[8].event.text, "04 # 82");  // text keeps the rest of its line
  EXPECT_EQ(e[9].event.kind, Kind::TouchCancel);
  EXPECT_EQ(script.lastFrame(), 7);
}

TEST(InputScriptParse, MalformedLinesNameTheSourceAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages are compared in full, so a change of wording must be made here too. Some cases sit on
  // a limit. 9223372036854775807 is the largest signed 64-bit number and reads as a frame, but a
  // press also needs the frame after it; one more is no longer readable as a whole number. 1e39 is
  // beyond the range of a float, and nan and -inf are refused although common number parsers
  // accept them.
  const Case cases[] = {
      {"0 key down Retrun", "taps.txt:1: unknown key name \"Retrun\""},
      {"0 touch down 0 1\n", "taps.txt:1: expected \"<frame> touch down|move <finger> <x> <y>\""},
      {"\n\n-1 touch up 0", "taps.txt:3: the frame -1 is negative"},
      {"x touch up 0", "taps.txt:1: the frame \"x\" is not a whole number"},
      {"0 touch down a 1 2", "taps.txt:1: the finger \"a\" is not a whole number"},
      {"0 touch down 0 1 y", "taps.txt:1: the coordinate \"y\" is not a number"},
      {"0 touch down 0 nan 2", "taps.txt:1: the coordinate \"nan\" is not a number"},
      {"0 mouse move 1 -inf", "taps.txt:1: the coordinate \"-inf\" is not a number"},
      {"0 touch move 0 1e39 2", "taps.txt:1: the coordinate \"1e39\" is not a number"},
      {"9223372036854775807 key press A", "taps.txt:1: the frame 9223372036854775807 is too large"},
      {"9223372036854775808 key up A", "taps.txt:1: the frame \"9223372036854775808\" is not a whole number"},
      {"0 touch wiggle 0", "taps.txt:1: unknown touch action \"wiggle\" (down, move, up or cancel)"},
      {"0 joystick left", "taps.txt:1: unknown device \"joystick\" (touch, key, mouse, text, app or network)"},
      {"0 key tap A", "taps.txt:1: unknown key action \"tap\" (down, up or press)"},
      {"5", "taps.txt:1: expected \"<frame> <touch|key|mouse|text> ...\""},
      {"0 mouse", "taps.txt:1: expected an action after \"mouse\""},
      {"0 mouse up", "taps.txt:1: expected \"<frame> mouse up <button>\""},
      {"screen 540", "taps.txt:1: expected \"screen <width> <height>\""},
      {"screen 540 x", "taps.txt:1: the screen height \"x\" is not a whole number"},
      {"screen 0 960", "taps.txt:1: the screen 0x960 has no pixels"},
      {"screen 540 960\nscreen 540 960", "taps.txt:2: the screen is stated twice"},
      {"0 text hi\nscreen 540 960", "taps.txt:2: the screen line must come before the first event"},
      // Off the screen the script states, or the default one: off any screen once scaled.
      {"0 touch down 0 1081 5", "taps.txt:1: the touch at (1081, 5) is off the 1080x1920 screen"},
      {"screen 540 960\n# a tap\n\n3 touch down 0 100 961", "taps.txt:4: the touch at (100, 961) is off the 540x960 screen"},
      {"0 touch down 0 1 1\n1 touch up 0 -0.5 1", "taps.txt:2: the touch at (-0.5, 1) is off the 1080x1920 screen"},
      {"screen 100 100\n0 mouse move 100 101", "taps.txt:2: the mouse at (100, 101) is off the 100x100 screen"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::parse(c.text, "taps.txt");
      // Reached only if parse returned without throwing; without it a case that raises no error
      // would pass silently.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const InputScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(InputScriptParse, TheScreenLineSetsTheSizeThePositionsWereRecordedOn) {
  // Both edges are included: x = 540 is accepted on a screen 540 wide, while 1081 on one 1080 wide
  // is an error in the cases above.
  const InputScript stated = InputScript::parse("# recorded on a small phone\nscreen 540 960\n0 touch down 0 540 960\n");
  EXPECT_EQ(stated.screenWidth(), 540);
  EXPECT_EQ(stated.screenHeight(), 960);
  EXPECT_EQ(stated.entries().at(0).event.position, Vec2(540, 960)) << "the far corner is on the screen";
  // With no screen line the script is taken as recorded on 1080x1920.
  const InputScript unstated = InputScript::parse("0 touch down 0 0 0\n");
  EXPECT_EQ(unstated.screenWidth(), 1080);
  EXPECT_EQ(unstated.screenHeight(), 1920);
}

TEST(InputScriptLoad, MissingFileIsAnErrorNamingIt) {
  EXPECT_THROW(
      {
        try {
          InputScript::load("/nonexistent/taps.txt");
        } catch (const InputScriptError& e) {
          EXPECT_STREQ(e.what(), "/nonexistent/taps.txt: the input file cannot be opened");
          // Rethrown so that EXPECT_THROW still sees the exception; the catch is only there to
          // check the message.
          throw;
        }
      },
      InputScriptError);
}

class InputScriptPlayTest : public testing::WorldTest {};

TEST_F(InputScriptPlayTest, FrameZeroIsTheNextFrameStepped) {
  stepFrames(3);  // the script counts from when it is played, not from the start
  auto& input = world.system<InputSystem>();
  input.play(InputScript::parse("0 touch down 0 1 1\n2 touch up 0\n2 key press Escape\n"));
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  stepFrames(1);
  // The script has nothing on its frame 1, so the finger rests.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  // The press on frame 2 put its release on frame 3, so the script is spent only after this fourth
  // step.
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input.hasPendingInput());
}

TEST_F(InputScriptPlayTest, LoadedFilePlaysLikeParsedText) {
  const std::string path = ::testing::TempDir() + "input_script_test.txt";
  {
    // The inner block closes the stream, so the text is written out before load opens the file.
    std::ofstream out(path);
    out << "0 text 12\n1 text 3\n";
  }
  world.system<InputSystem>().play(InputScript::load(path));
  // Deleting the file before any frame is stepped shows that load has read everything it needs.
  std::remove(path.c_str());
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "12");
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "3");
}

// The positions land on the actual screen in proportion, whatever size the
// script was recorded on; a resize between events is followed.
TEST_F(InputScriptPlayTest, PositionsAreScaledFromTheScriptsScreenToTheActualOne) {
  struct Case {
    int width, height;
    const char* script;
    Vec2 landing, moved;
  };
  // Each axis is scaled by actual size over script size. In the second case 540 of 1080 becomes
  // 270 on a width of 540, and 480 of 1920 becomes 240 on a height of 960. The last case has
  // different factors: x = 50 times 800/100 is 400, y = 50 times 800/200 is 200.
  const Case cases[] = {
      {1080, 1920, "0 touch down 0 540 480\n1 touch move 0 1080 1920\n", {540, 480}, {1080, 1920}},
      {540, 960, "0 touch down 0 540 480\n1 touch move 0 1080 1920\n", {270, 240}, {540, 960}},
      {1080, 1920, "screen 540 960\n0 touch down 0 270 240\n1 touch move 0 0 960\n", {540, 480}, {0, 1920}},
      {800, 800, "screen 100 200\n0 touch down 0 50 50\n1 touch move 0 100 200\n", {400, 200}, {800, 800}},
  };
  for (const Case& c : cases) {
    Screen::setSize(c.width, c.height);
    InputSystem& input = world.system<InputSystem>();
    input.play(InputScript::parse(c.script));
    stepFrames(1);
    // Stops here if no touch is listed, since getTouch throws for an index outside the list.
    ASSERT_EQ(Input::touchCount(), 1) << c.script;
    EXPECT_EQ(Input::getTouch(0).position, c.landing) << c.width << "x" << c.height << ": " << c.script;
    stepFrames(1);
    EXPECT_EQ(Input::getTouch(0).position, c.moved) << c.width << "x" << c.height << ": " << c.script;
    input.touchUp(0);
    // One frame reports the lift as Ended and the next drops the touch, so the following case
    // starts with an empty list and its count of one holds.
    stepFrames(2);
  }
  Screen::setSize(540, 960);
  InputSystem& input = world.system<InputSystem>();
  input.play(InputScript::parse("0 touch down 0 540 960\n1 touch move 0 1080 1920\n"));
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(270, 480));
  Screen::setSize(1080, 1920);  // the window grew
  // The second event uses the size at the time it is played. Scaled when play was called, it would
  // have landed at (540, 960).
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(1080, 1920));
  input.touchMove(0, {10, 10});  // calls from code are on the actual screen already
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(10, 10));
  Screen::reset();
}

TEST_F(InputScriptPlayTest, OverlappingScriptsMergeInFrameOrderTheEarlierFirstOnAFrame) {
  auto& input = world.system<InputSystem>();
  input.play(InputScript::parse("0 text a\n2 text c\n4 text e\n"));
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "a");
  input.play(InputScript::parse("1 text b\n3 text d\n"));  // its frame 1 is the first's frame 2
  std::string typed;
  for (int i = 0; i < 4; ++i) {
    stepFrames(1);
    // The bar after each frame makes frames without text visible in the result.
    typed += Input::inputString() + "|";
  }
  // The four steps are the first script's frames 1 to 4. The second script began on frame 1, so
  // its b falls on frame 2 after c, and its d on frame 4 after e; frames 1 and 3 are empty.
  EXPECT_EQ(typed, "|cb||ed|");
  EXPECT_FALSE(input.hasPendingInput());
  input.play(InputScript::parse("0 text g\n"));  // after the others are spent
  stepFrames(1);
  EXPECT_EQ(Input::inputString(), "g");
}

TEST(KeyNames, MatchWithoutRegardToCaseAndRoundTrip) {
  EXPECT_EQ(keyCodeFromName("rightshift"), KeyCode::RightShift);
  EXPECT_EQ(keyCodeFromName("Equals"), KeyCode::Equals);
  // A part of a key's name is not enough to match.
  EXPECT_FALSE(keyCodeFromName("Shift").has_value());
  // Goes from key to name and back for each entry of the table. An empty optional never equals a
  // key, so a name that is not found fails here.
  for (auto& [name, key] : EnumNames<KeyCode>::names) EXPECT_EQ(keyCodeFromName(keyName(key)), key) << name;
}

}  // namespace
}  // namespace engine
