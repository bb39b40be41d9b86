/*
 * Turns argv into an Options value or an exit status. parseCommandLine binds most flags straight
 * to fields of one Options, with validators that check the text, and for numbers rewrite it,
 * before the library converts it. --size and --clock go into local strings instead, which are
 * converted once the whole line has been accepted. parseSize and parseUtcTime serve as both the
 * check and the conversion, so the two cannot disagree.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>

namespace vandoly::app {
namespace {

// to_chars without a precision writes the fewest characters that read back as the same value, so
// 1e6f becomes "1e+06". 64 bytes are ample for the int and float used here.
template <typename T>
std::string shortest(T value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The library takes an empty value as zero and reads "010" as octal; this
// accepts plain decimal text in [min, max] only and hands the library the
// number's shortest exact form.
template <typename T>
CLI::Validator decimal(T min, T max, const std::string& what) {
  // Built once and captured by value, since the validator outlives this call.
  const std::string range = what + " from " + shortest(min) + " to " + shortest(max);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, failure] = std::from_chars(text.data(), end, value);
        // from_chars takes no leading space or plus sign, and stop != end rejects trailing text
        // such as "10s". The range test is written as a negated "inside" so that a NaN, which
        // fails every comparison, is refused too.
        if (text.empty() || failure != std::errc() || stop != end || !(value >= min && value <= max)) {
          return "needs " + range + ", not \"" + text + "\"";
        }
        // Replaces the text the library will convert: "010" was read as decimal 10 and goes on as
        // "10". The empty string returned next means accepted.
        text = shortest(value);
        return {};
      },
      "");
}

// "WxH", each side a whole number of pixels from 1 to 16384.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  // "1080x1920" splits at index 4. Each number must fill its side exactly, so "1080 x1920",
  // "x1920" and "1x2x3" all fail, and a number too big for int is reported by from_chars as a
  // failure.
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  int width = 0, height = 0;
  const char* end = text.data() + text.size();
  auto [widthEnd, widthFailure] = std::from_chars(text.data(), text.data() + x, width);
  auto [heightEnd, heightFailure] = std::from_chars(text.data() + x + 1, end, height);
  if (widthFailure != std::errc() || widthEnd != text.data() + x || heightFailure != std::errc() || heightEnd != end ||
      width < 1 || height < 1 || width > 16384 || height > 16384) {
    return std::nullopt;
  }
  return std::pair{width, height};
}

// month must already be 1 to 12, as it indexes the table. 1900 is divisible by 100 but not by 400,
// so its February has 28 days; that of 2000 has 29.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<UtcTime> parseUtcTime(const std::string& text) {
  std::string_view rest(text);
  // The optional Z goes first, so the steps below need not know of it.
  if (!rest.empty() && rest.back() == 'Z') rest.remove_suffix(1);
  // Each field: a fixed number of digits, then its separator.
  const auto field = [&rest](size_t digits, char separator, int& value) {
    if (rest.size() < digits) return false;
    // Checked digit by digit because from_chars alone would take "-1" as a two-character number,
    // or stop early at "1x" without failing.
    for (size_t i = 0; i < digits; ++i)
      if (rest[i] < '0' || rest[i] > '9') return false;
    std::from_chars(rest.data(), rest.data() + digits, value);
    rest.remove_prefix(digits);
    // A zero separator marks a field that may end the text; what follows it is left in rest for
    // the caller.
    if (separator == '\0') return true;
    if (rest.empty() || rest.front() != separator) return false;
    rest.remove_prefix(1);
    return true;
  };
  UtcTime t;
  if (!field(4, '-', t.year) || !field(2, '-', t.month) || !field(2, 'T', t.day) || !field(2, ':', t.hour) ||
      !field(2, '\0', t.minute))
    return std::nullopt;
  // Seconds are optional and stay 0 when left out. The comma expression drops the colon and then
  // reads two digits, so "08:30:" and "08:30:5" are refused.
  if (!rest.empty() && (rest.front() != ':' || (rest.remove_prefix(1), !field(2, '\0', t.second))))
    return std::nullopt;
  // Text left over is malformed. The month is tested before daysInMonth is called, because ||
  // stops at the first true test and a month of 13 would index past the table.
  if (!rest.empty() || t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > daysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

std::variant<Options, int> parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options options;
  CLI::App cli("Loads a scene from the content folder and runs headless frames at 60 per second.", "vandoly");
  // Makes a failed parse print the full help along with the reason, not just a short hint.
  cli.failure_message(CLI::FailureMessage::help);
  cli.add_option("--content", options.content, "content folder")->type_name("DIR")->capture_default_str();
  cli.add_option("--data", options.data,
                 "persistent data folder, the progress kept for the next run (default: $XDG_DATA_HOME/vandoly, "
                 "else ~/.local/share/vandoly)")
      ->type_name("DIR");
  cli.add_option("--remote-config", options.remoteConfig,
                 "remote configuration file (default: remote-config.json in the content folder)")
      ->type_name("FILE");
  cli.add_option("--scene", options.scene, "scene to load")->type_name("NAME")->capture_default_str();
  // The option is kept so that --seconds can exclude it; giving both is a parse error. decimal
  // rewrites the text, hence transform and not check.
  CLI::Option* frames = cli.add_option("--frames", options.frames, "frames to run (0 to 100000000)")
                            ->type_name("N")
                            ->capture_default_str()
                            ->transform(decimal(0, 100'000'000, "a whole number of frames"));
  cli.add_option("--seconds", options.seconds, "seconds of frames to run (0 to 1000000), instead of --frames")
      ->type_name("S")
      ->transform(decimal(0.0f, 1e6f, "a number of seconds"))
      ->excludes(frames);
  cli.add_option("--input", options.input, "input script played from the first frame (touches, keys, text)")
      ->type_name("FILE");
  CLI::Option* screenshot =
      cli.add_option("--screenshot", options.screenshot, "draw the last frame offscreen and write it as PNG")
          ->type_name("FILE.png");
  // The library holds a reference to this string and fills it during parse, so it must live in
  // this scope, outside the try block.
  std::string size;
  CLI::Option* sizeOption =
      cli.add_option("--size", size, "screen size in pixels (default 1080x1920; the window 540x960)")
          ->type_name("WxH")
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                return parseSize(text) ? "" : "needs WIDTHxHEIGHT in pixels, not \"" + text + "\"";
              },
              ""));
  cli.add_flag("--window", options.window, "play in a desktop window until it is closed")->excludes(screenshot);
  std::string clock;
  CLI::Option* clockOption =
      cli.add_option("--clock", clock, "the wall clock at the start, moving on with the frames (UTC)")
          ->type_name("UTC-TIME")
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                return parseUtcTime(text) ? "" : "needs YYYY-MM-DDTHH:MM[:SS][Z], not \"" + text + "\"";
              },
              ""));
  try {
    cli.parse(argc, argv);
    // Only a flag that was given is converted, so without it the optional stays empty and the
    // caller can choose its own default. The validators have already accepted both strings.
    if (clockOption->count() > 0) options.clock = parseUtcTime(clock);
    if (sizeOption->count() > 0) options.size = parseSize(size);
  } catch (const CLI::ParseError& e) {
    // --help also arrives here as an exception, for which exit prints the usage on out and returns
    // 0. The library's various nonzero codes all become kBadCommandLine.
    return cli.exit(e, out, err) == 0 ? 0 : kBadCommandLine;
  }
  return options;
}

}  // namespace vandoly::app
