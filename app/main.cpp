// The vandoly executable: opens the game's start scene (or the one given)
// from the content folder and runs headless frames at 60 per second,
// printing the log as it goes.
//
//   vandoly [--content DIR] [--data DIR] [--scene NAME] [--frames N | --seconds S]
//           [--remote-config FILE] [--screenshot FILE.png] [--size WxH] [--window]
//
// --screenshot draws the last frame offscreen at the screen size (--size,
// default 1080x1920) and writes it as PNG; --window plays in a desktop
// window (portrait, 540x960 unless --size) until it is closed.
// --data is the persistent data folder (the preference store); --remote-config
// the analytics service's remote configuration (default: remote-config.json
// in the content folder).
//
// Exit status: 0 after the frames ran; 1 when content failed to load (the
// located message is printed) or the game raised an error; 2 for a bad command
// line; 3 when there is no OpenGL or no display to draw with.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "app/Screenshot.h"
#include "app/StartScene.h"
#include "app/WindowRun.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LayerTable.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "engine/services/FrameRunner.h"
#include "engine/services/PreferenceStore.h"
#include "engine/window/DesktopWindow.h"

namespace {

struct Options {
  std::string content = "content";
  std::optional<std::string> data;
  std::optional<std::string> remoteConfig;
  std::string scene = vandoly::kStartScene;
  int frames = 120;
  std::optional<float> seconds;
  std::optional<std::string> screenshot;
  std::optional<std::pair<int, int>> size;
  bool window = false;
};

const char* const kUsage =
    "usage: vandoly [--content DIR] [--data DIR] [--scene NAME] [--frames N | --seconds S] [--remote-config FILE]\n"
    "               [--screenshot FILE.png] [--size WxH] [--window]\n";

// Reads the command line; none (after printing why) when it is malformed.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  bool framesGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (arg == "--window") {
      options.window = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "vandoly: " << arg << (arg.starts_with("--") ? " needs a value\n" : ": unknown argument\n") << kUsage;
      return std::nullopt;
    }
    std::string value = argv[++i];
    char* end = nullptr;
    if (arg == "--content") {
      options.content = value;
    } else if (arg == "--data") {
      options.data = value;
    } else if (arg == "--remote-config") {
      options.remoteConfig = value;
    } else if (arg == "--scene") {
      options.scene = value;
    } else if (arg == "--frames") {
      long frames = std::strtol(value.c_str(), &end, 10);
      if (*end || frames < 0 || frames > 100000000) {
        std::cerr << "vandoly: --frames needs a whole number of frames, not \"" << value << "\"\n";
        return std::nullopt;
      }
      options.frames = static_cast<int>(frames);
      framesGiven = true;
    } else if (arg == "--seconds") {
      float seconds = std::strtof(value.c_str(), &end);
      if (*end || !(seconds >= 0.0f) || seconds > 1e6f) {
        std::cerr << "vandoly: --seconds needs a number of seconds, not \"" << value << "\"\n";
        return std::nullopt;
      }
      options.seconds = seconds;
    } else if (arg == "--screenshot") {
      options.screenshot = value;
    } else if (arg == "--size") {
      int width = 0, height = 0;
      if (!vandoly::parseSize(value, width, height)) {
        std::cerr << "vandoly: --size needs WIDTHxHEIGHT in pixels, not \"" << value << "\"\n";
        return std::nullopt;
      }
      options.size = std::pair{width, height};
    } else {
      std::cerr << "vandoly: unknown argument " << arg << "\n" << kUsage;
      return std::nullopt;
    }
  }
  if (framesGiven && options.seconds) {
    std::cerr << "vandoly: give --frames or --seconds, not both\n";
    return std::nullopt;
  }
  if (options.window && options.screenshot) {
    std::cerr << "vandoly: give --window or --screenshot, not both\n";
    return std::nullopt;
  }
  return options;
}

// Prints every log line, with the frame it was written in, while alive.
class FrameLog {
 public:
  explicit FrameLog(const engine::World& world) {
    engine::Log::setConsoleOutput(false);
    sink_ = engine::Log::addSink([&world](const engine::LogEntry& e) {
      std::cout << "[frame " << world.clock().frameCount << "] " << engine::logLevelPrefix(e.level) << e.text << '\n';
    });
  }
  ~FrameLog() {
    engine::Log::removeSink(sink_);
    engine::Log::setConsoleOutput(true);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

 private:
  int sink_ = 0;
};

int run(const Options& options) {
  engine::ContentFiles::setRoot(options.content);
  if (options.data) engine::Application::setPersistentDataPath(*options.data);
  engine::Application::setPlaying(true);
  engine::LayerTable::load();

  if (options.size && !options.window) engine::Screen::setSize(options.size->first, options.size->second);
  // Made before the scene so that cameras rendering on demand draw.
  std::optional<vandoly::Screenshot> screenshot;
  if (options.screenshot) screenshot.emplace(*options.screenshot);

  engine::World world;
  FrameLog frameLog(world);
  if (options.remoteConfig) engine::AnalyticsRecorder::of(world).settings.remoteConfigFile = *options.remoteConfig;
  engine::ContentLibrary& library = world.system<engine::ContentLibrary>();
  vandoly::openStartScene(world, options.scene);

  if (options.window) {
    vandoly::runWindow(world, options.size ? options.size->first : engine::DesktopWindow::kDefaultWidth,
                       options.size ? options.size->second : engine::DesktopWindow::kDefaultHeight);
  } else {
    engine::FrameRunner runner(world);  // SIGINT/SIGTERM end the run after its frame, keeping what it stored
    if (options.seconds) runner.runSeconds(*options.seconds);
    else runner.runFrames(options.frames);
  }
  if (screenshot && !screenshot->take()) {
    engine::Preferences::close();
    return 1;
  }

  std::cout << "Ran " << world.clock().frameCount << " frames (" << world.clock().realTime << " s) of scene \""
            << options.scene << "\"\n";
  engine::Preferences::close();
  if (!library.errors().empty()) {
    std::cerr << "vandoly: " << library.errors().size() << " content error(s); the first: " << library.errors().front()
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = parseOptions(argc, argv);
  if (!options) return 2;
  try {
    return run(*options);
  } catch (const engine::ContentError& e) {
    std::cerr << "vandoly: content error: " << e.what() << "\n";
  } catch (const engine::GlUnavailable& e) {
    std::cerr << "vandoly: no OpenGL to draw with: " << e.what() << "\n";
    return 3;
  } catch (const engine::DisplayUnavailable& e) {
    std::cerr << "vandoly: --window needs a display: " << e.what() << "\n";
    engine::Preferences::close();
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "vandoly: error: " << e.what() << "\n";
  }
  engine::Preferences::close();
  return 1;
}
