#pragma once
// A scripted stretch of play: which touches, keys, mouse buttons and text
// arrive on which frame. Tests build one in code or parse an input file and
// hand it to InputSystem::play; frame 0 is the first frame stepped after that.
//
// Input file, one event per line; blank lines and text after '#' are skipped:
//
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
//
// Frames are whole numbers from 0, in any order (events of one frame keep
// their file order); pixels are numbers with the origin at the bottom-left.
// A malformed line, an unknown key name or a negative frame throws
// InputScriptError with "<source>:<line>: <what is wrong>".
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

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

  // Adds one event; the script keeps entries sorted by frame.
  InputScript& add(long frame, InputEvent event, int line = 0);

  static InputScript parse(std::string_view text, std::string_view sourceName = "input");
  // Reads a file; a missing file is an InputScriptError naming the path.
  static InputScript load(const std::string& path);

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // The frame of the last event, or -1 when empty.
  long lastFrame() const { return entries_.empty() ? -1 : entries_.back().frame; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
