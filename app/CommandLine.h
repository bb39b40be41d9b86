#pragma once
// The vandoly executable's command line:
//
//   vandoly [--content DIR] [--data DIR] [--scene NAME] [--frames N | --seconds S]
//           [--input FILE] [--remote-config FILE] [--screenshot FILE.png] [--size WxH] [--window]
//           [--clock UTC-TIME]
//
// --screenshot draws the last frame offscreen at the screen size (--size,
// default 1080x1920) and writes it as PNG; --window plays in a desktop
// window (portrait, 540x960 unless --size) until it is closed.
// --data is the persistent data folder (the preference store; default
// $XDG_DATA_HOME/vandoly, else ~/.local/share/vandoly); --remote-config
// the analytics service's remote configuration (default: remote-config.json
// in the content folder). --input plays an input script (the engine's
// input-file format) through the input path from the first frame on, so a
// scripted finger plays the run, at any --size or window size; without it
// the game waits for a finger. --clock YYYY-MM-DDTHH:MM[:SS][Z] sets the
// wall clock (UTC, local time the same) at the start, from where it moves on
// with the frames, so runs on one data folder can be days apart. A new flag is one more line in parseCommandLine, so
// it gets the same validation, --help text and error shape.
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vandoly::app {

// A calendar instant in UTC, as --clock gives it.
struct UtcTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "YYYY-MM-DDTHH:MM[:SS][Z]", a real date; nothing for anything else.
std::optional<UtcTime> parseUtcTime(const std::string& text);

struct Options {
  std::string content = "content";
  std::optional<std::string> data;
  std::optional<std::string> remoteConfig;
  // The loader scene: it starts the services, waits for the remote
  // configuration and loads "Game".
  std::string scene = "Loader";
  int frames = 120;                // 0 .. 100,000,000
  std::optional<float> seconds;    // 0 .. 1,000,000, instead of frames
  std::optional<std::string> input;  // an input script; frame 0 is the run's first frame
  std::optional<std::string> screenshot;
  std::optional<std::pair<int, int>> size;  // pixels, each 1 .. 16384
  bool window = false;
  std::optional<UtcTime> clock;  // the wall clock at the first frame; the system's without it
};

// Exit status for a malformed command line (the usage is printed on `err`).
constexpr int kBadCommandLine = 2;

// The options, or the exit status to stop with at once: 0 after --help (the
// usage on `out`), kBadCommandLine after the reason and the usage on `err`.
std::variant<Options, int> parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vandoly::app
