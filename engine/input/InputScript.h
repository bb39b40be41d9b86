#pragma once
// A scripted stretch of play: which touches, keys, mouse buttons and text
// arrive on which frame. Tests build one in code or parse an input file and
// hand it to InputSystem::play; frame 0 is the first frame stepped after that.
//
// Input file, one event per line; blank lines and text after '#' are skipped:
//
//   screen <width> <height>                 the screen the script was recorded for, in
//                                           pixels, before the first event (default 1080 1920)
//   <frame> touch down <finger> <x> <y>     finger lands at screen pixel (x, y)
//   <frame> touch move <finger> <x> <y>
//   <frame> touch up <finger> [<x> <y>]     lifts (moving there first when given)
//   <frame> touch cancel <finger>
//   <frame> key down <Key>                  Key: a KeyCode name, any case ("Return", "k")
//   <frame> key up <Key>
//   <frame> key press <Key>                 down on <frame>, up on the frame after
//   <frame> mouse down <button> <x> <y>     button 0 is the primary one
//   <frame> mouse move <x> <y>
//   <frame> mouse up <button>
//   <frame> text <characters>               the rest of the line after one space
//   <frame> app pause|resume                the app goes to the background / comes back
//   <frame> network off|on                  the internet becomes unreachable / reachable
//
// Frames are whole numbers from 0, in any order (events of one frame keep
// their file order); pixels are numbers with the origin at the bottom-left,
// on the script's screen. The input system scales them to the actual screen
// as each event comes due, so a script plays the same game at any size.
// A malformed line, an unknown key name, a negative frame or a position off
// the script's screen throws InputScriptError with
// "<source>:<line>: <what is wrong>".
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/Screen.h"

namespace engine {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputScript {
 public:
  struct Entry {
    long frame = 0;
    InputEvent event;
    int line = 0;  // 0 for events added in code
  };

  // Adds one event; the script keeps entries sorted by frame. Its position
  // is on the script's screen.
  InputScript& add(long frame, InputEvent event, int line = 0);
  // The screen the positions were recorded for; sizes below 1 are raised to 1.
  InputScript& setScreen(int width, int height);

  static InputScript parse(std::string_view text, std::string_view sourceName = "input");
  // Reads a file; a missing file is an InputScriptError naming the path.
  static InputScript load(const std::string& path);

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // The frame of the last event, or -1 when empty.
  long lastFrame() const { return entries_.empty() ? -1 : entries_.back().frame; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

 private:
  std::vector<Entry> entries_;
  int screenWidth_ = Screen::kDefaultWidth;
  int screenHeight_ = Screen::kDefaultHeight;
};

}  // namespace engine
