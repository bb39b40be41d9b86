/*
 * Turns line-based text into a script of input events sorted by frame. load reads a file and hands
 * its text to parse, which cuts it into lines for parseLine; that splits the words, picks the
 * device and action, and stores events through InputScript::add. LineParser converts single words
 * and reports a fault as an InputScriptError with source and line, so the first bad line ends the
 * parse. A screen line must precede the events, since positions are checked against the size known
 * at that moment.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Splits one line into words at runs of blanks.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave an empty run, which is not a word, so no returned word is empty.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Holds views of the source name and the line and a reference to the script, so it must not
// outlive the parseLine call that makes it.
class LineParser {
 public:
  LineParser(std::string_view source, int line, std::string_view text, const InputScript& script)
      : source_(source), line_(line), text_(text), script_(script) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw InputScriptError(std::string(source_) + ":" + std::to_string(line_) + ": " + what);
  }

  long frame(std::string_view word) const {
    const long value = whole<long>(word, "frame");
    if (value < 0) fail("the frame " + std::to_string(value) + " is negative");
    // A press also takes the frame after it.
    if (value == std::numeric_limits<long>::max()) fail("the frame " + std::to_string(value) + " is too large");
    return value;
  }

  int integer(std::string_view word, const char* what) const { return whole<int>(word, what); }

  float number(std::string_view word) const {
    // from_chars for floats is missing on some of our toolchains; stod is fine for a test file.
    std::string copy(word);
    size_t used = 0;
    float value = 0.0f;
    try {
      value = std::stof(copy, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stof stops at the first character it cannot use, so "12px" uses 2 of 4 characters and fails
    // here. A throw leaves used at 0, which never equals the length of a word; the finite test
    // turns away "inf" and "nan".
    if (used != copy.size() || !std::isfinite(value)) fail("the coordinate \"" + copy + "\" is not a number");
    return value;
  }

  // A position on the script's screen, edges included: scaled to any other
  // screen it stays on that one.
  Vec2 point(const std::vector<std::string_view>& w, size_t at) const {
    // Both words are read without a bounds check, so callers compare the word count first.
    const Vec2 p{number(w[at]), number(w[at + 1])};
    const int width = script_.screenWidth(), height = script_.screenHeight();
    if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(width) || p.y > static_cast<float>(height)) {
      fail("the " + std::string(w[1]) + " at (" + std::string(w[at]) + ", " + std::string(w[at + 1]) +
           ") is off the " + std::to_string(width) + "x" + std::to_string(height) + " screen");
    }
    return p;
  }

  KeyCode key(std::string_view word) const {
    auto key = keyCodeFromName(word);
    if (!key) fail("unknown key name \"" + std::string(word) + "\"");
    return *key;
  }

  void expectCount(const std::vector<std::string_view>& w, size_t count, const char* usage) const {
    if (w.size() != count) fail(std::string("expected \"") + usage + "\"");
  }

  std::string_view textAfterCommand() const {
    // "<frame> text <characters>": everything after the single blank that follows "text".
    size_t at = text_.find("text");
    // The frame word was parsed as a number before this, so the first "text" found is the command.
    // Only one blank after it is skipped: any further blanks belong to the typed text.
    size_t start = at + 4;
    if (start < text_.size() && (text_[start] == ' ' || text_[start] == '\t')) ++start;
    return text_.substr(std::min(start, text_.size()));
  }

 private:
  template <typename T>
  T whole(std::string_view word, const char* what) const {
    T value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars takes no plus sign and stops at the ".5" in "3.5", which the end test turns into
    // a fault. A value out of range for T fails as well.
    if (error != std::errc() || end != word.data() + word.size())
      fail(std::string("the ") + what + " \"" + std::string(word) + "\" is not a whole number");
    return value;
  }

  std::string_view source_;
  int line_;
  std::string_view text_;
  const InputScript& script_;
};

// "screen <width> <height>", once, before the first event.
void readScreen(InputScript& script, const LineParser& p, const std::vector<std::string_view>& w, bool& stated) {
  p.expectCount(w, 3, "screen <width> <height>");
  if (stated) p.fail("the screen is stated twice");
  if (!script.empty()) p.fail("the screen line must come before the first event");
  const int width = p.integer(w[1], "screen width");
  const int height = p.integer(w[2], "screen height");
  if (width < 1 || height < 1)
    p.fail("the screen " + std::to_string(width) + "x" + std::to_string(height) + " has no pixels");
  script.setScreen(width, height);
  stated = true;
}

// "<frame> app pause|resume" and "<frame> network off|on".
void parseAppLine(InputScript& script, const LineParser& p, const std::vector<std::string_view>& w, long frame,
                  int lineNumber) {
  const bool app = w[1] == "app";
  p.expectCount(w, 3, app ? "<frame> app pause|resume" : "<frame> network off|on");
  const std::string_view action = w[2];
  // This start value never reaches add for an unknown action, because fail does not return.
  Kind kind = Kind::AppPause;
  if (app && action == "pause")
    kind = Kind::AppPause;
  else if (app && action == "resume")
    kind = Kind::AppResume;
  else if (!app && action == "off")
    kind = Kind::NetworkOff;
  else if (!app && action == "on")
    kind = Kind::NetworkOn;
  else
    p.fail("unknown " + std::string(w[1]) + " action \"" + std::string(action) + "\"" +
           (app ? " (pause or resume)" : " (off or on)"));
  script.add(frame, InputEvent::app(kind), lineNumber);
}

void parseLine(InputScript& script, std::string_view source, int lineNumber, std::string_view raw, bool& screenStated) {
  std::string_view line = raw;
  bool isText = false;
  {
    auto w = words(raw);
    isText = w.size() >= 2 && w[1] == "text";
  }
  // Typed text may hold a '#', so only other lines are cut there: "5 touch up 0 # lift" keeps four
  // words. Without a '#', find gives npos and the line stays whole.
  if (!isText) line = raw.substr(0, raw.find('#'));
  auto w = words(line);
  if (w.empty()) return;
  LineParser p(source, lineNumber, line, script);
  if (w[0] == "screen") {
    readScreen(script, p, w, screenStated);
    return;
  }
  if (w.size() < 2) p.fail("expected \"<frame> <touch|key|mouse|text> ...\"");
  long frame = p.frame(w[0]);
  std::string_view device = w[1];

  if (device == "text") {
    script.add(frame, InputEvent::typed(std::string(p.textAfterCommand())), lineNumber);
    return;
  }
  if (w.size() < 3) p.fail("expected an action after \"" + std::string(device) + "\"");
  std::string_view action = w[2];

  if (device == "touch") {
    if (action == "down" || action == "move") {
      p.expectCount(w, 6, "<frame> touch down|move <finger> <x> <y>");
      script.add(frame,
                 InputEvent::touch(action == "down" ? Kind::TouchDown : Kind::TouchMove, p.integer(w[3], "finger"),
                                   p.point(w, 4)),
                 lineNumber);
    } else if (action == "up") {
      // The position is optional: six words carry one, four do not, and five fail in expectCount.
      if (w.size() == 6)
        script.add(frame, InputEvent::touch(Kind::TouchUp, p.integer(w[3], "finger"), p.point(w, 4)), lineNumber);
      else {
        p.expectCount(w, 4, "<frame> touch up <finger> [<x> <y>]");
        script.add(frame, InputEvent::touch(Kind::TouchUp, p.integer(w[3], "finger")), lineNumber);
      }
    } else if (action == "cancel") {
      p.expectCount(w, 4, "<frame> touch cancel <finger>");
      script.add(frame, InputEvent::touch(Kind::TouchCancel, p.integer(w[3], "finger")), lineNumber);
    } else {
      p.fail("unknown touch action \"" + std::string(action) + "\" (down, move, up or cancel)");
    }
  } else if (device == "key") {
    p.expectCount(w, 4, "<frame> key down|up|press <Key>");
    KeyCode key = p.key(w[3]);
    if (action == "down")
      script.add(frame, InputEvent::keyEvent(Kind::KeyDown, key), lineNumber);
    else if (action == "up")
      script.add(frame, InputEvent::keyEvent(Kind::KeyUp, key), lineNumber);
    else if (action == "press") {
      script.add(frame, InputEvent::keyEvent(Kind::KeyDown, key), lineNumber);
      // A press on frame 10 goes down on 10 and comes up on 11. frame() has refused the largest
      // long, so adding 1 cannot overflow.
      script.add(frame + 1, InputEvent::keyEvent(Kind::KeyUp, key), lineNumber);
    } else {
      p.fail("unknown key action \"" + std::string(action) + "\" (down, up or press)");
    }
  } else if (device == "mouse") {
    if (action == "down") {
      p.expectCount(w, 6, "<frame> mouse down <button> <x> <y>");
      script.add(frame, InputEvent::mouse(Kind::MouseDown, p.integer(w[3], "button"), p.point(w, 4), true), lineNumber);
    } else if (action == "move") {
      p.expectCount(w, 5, "<frame> mouse move <x> <y>");
      // A move names no button, so its coordinates start one word earlier and the id is 0.
      script.add(frame, InputEvent::mouse(Kind::MouseMove, 0, p.point(w, 3), true), lineNumber);
    } else if (action == "up") {
      p.expectCount(w, 4, "<frame> mouse up <button>");
      // The zero vector is only a filler here; hasPosition is false to say so.
      script.add(frame, InputEvent::mouse(Kind::MouseUp, p.integer(w[3], "button"), Vec2(0.0f), false), lineNumber);
    } else {
      p.fail("unknown mouse action \"" + std::string(action) + "\" (down, move or up)");
    }
  } else if (device == "app" || device == "network") {
    parseAppLine(script, p, w, frame, lineNumber);
  } else {
    p.fail("unknown device \"" + std::string(device) + "\" (touch, key, mouse, text, app or network)");
  }
}

}  // namespace

InputScript& InputScript::add(long frame, InputEvent event, int line) {
  // upper_bound lands behind entries of the same frame, so events keep the order they were added
  // in: adding 5 to frames 3, 5, 5, 8 inserts at index 3. Frames may arrive in any order and the
  // list stays sorted.
  auto at =
      std::upper_bound(entries_.begin(), entries_.end(), frame, [](long f, const Entry& e) { return f < e.frame; });
  entries_.insert(at, Entry{frame, std::move(event), line});
  return *this;
}

InputScript& InputScript::setScreen(int width, int height) {
  // Sizes below 1 are raised to 1 without an error; readScreen refuses them before it calls this.
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
  return *this;
}

InputScript InputScript::parse(std::string_view text, std::string_view sourceName) {
  InputScript script;
  bool screenStated = false;
  int lineNumber = 0;
  size_t start = 0;
  // The bound is inclusive, so an empty text, or the rest after a final newline, is parsed as one
  // empty line that adds nothing. Without a final newline, end becomes text.size() and the next
  // start lies past it, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // words() splits at blanks and tabs only, so the '\r' of a CRLF ending would stick to the last
    // word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    parseLine(script, sourceName, ++lineNumber, line, screenStated);
    start = end + 1;
  }
  return script;
}

InputScript InputScript::load(const std::string& path) {
  // Binary mode passes line endings through unchanged; parse strips the '\r' itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputScriptError(path + ": the input file cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

}  // namespace engine
