#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>

namespace vandoly::app {
namespace {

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
  const std::string range = what + " from " + shortest(min) + " to " + shortest(max);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, failure] = std::from_chars(text.data(), end, value);
        if (text.empty() || failure != std::errc() || stop != end || !(value >= min && value <= max)) {
          return "needs " + range + ", not \"" + text + "\"";
        }
        text = shortest(value);
        return {};
      },
      "");
}

}  // namespace

std::variant<Options, int> parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options options;
  CLI::App cli("Loads a scene from the content folder and runs headless frames at 60 per second.", "vandoly");
  cli.failure_message(CLI::FailureMessage::help);
  cli.add_option("--content", options.content, "content folder")->type_name("DIR")->capture_default_str();
  cli.add_option("--data", options.data, "persistent data folder (the preference store)")->type_name("DIR");
  cli.add_option("--remote-config", options.remoteConfig,
                 "remote configuration file (default: remote-config.json in the content folder)")
      ->type_name("FILE");
  cli.add_option("--scene", options.scene, "scene to load")->type_name("NAME")->capture_default_str();
  CLI::Option* frames = cli.add_option("--frames", options.frames, "frames to run (0 to 100000000)")
                            ->type_name("N")
                            ->capture_default_str()
                            ->transform(decimal(0, 100'000'000, "a whole number of frames"));
  cli.add_option("--seconds", options.seconds, "seconds of frames to run (0 to 1000000), instead of --frames")
      ->type_name("S")
      ->transform(decimal(0.0f, 1e6f, "a number of seconds"))
      ->excludes(frames);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e, out, err) == 0 ? 0 : kBadCommandLine;
  }
  return options;
}

}  // namespace vandoly::app
