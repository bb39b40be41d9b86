// The vandoly executable: opens the game's start scene (or the one given)
// from the content folder and runs headless frames at 60 per second,
// printing the log as it goes.
//
// The flags are in app/CommandLine.h.
//
// Exit status: 0 after the frames ran; 1 when content or the input script
// failed to load (the located message is printed) or the game raised an error; 2 for a bad command
// line; 3 when there is no OpenGL or no display to draw with.
#include <exception>
#include <iostream>
#include <variant>

#include "app/CommandLine.h"
#include "app/Progress.h"
#include "app/Screenshot.h"
#include "app/StartScene.h"
#include "app/WindowRun.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LayerTable.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "engine/services/FrameRunner.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/WallClock.h"
#include "engine/window/DesktopWindow.h"

namespace {

// Prints every log line, with the frame it was written in, while alive. Each
// line is flushed as it is written: standard output is block-buffered into a
// file or pipe, and a killed run's log must show what it reached.
class FrameLog {
 public:
  explicit FrameLog(const engine::World& world) {
    engine::Log::setConsoleOutput(false);
    sink_ = engine::Log::addSink([&world](const engine::LogEntry& e) {
      std::cout << "[frame " << world.clock().frameCount << "] " << engine::logLevelPrefix(e.level) << e.text
                << '\n' << std::flush;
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

// The wall clock stands at `start` before the first frame and moves by each
// frame's real time, so a scripted run sees the hours it plays.
void startClock(engine::World& world, const vandoly::app::UtcTime& start) {
  engine::WallClock::fix({start.year, start.month, start.day, start.hour, start.minute, start.second}, 0);
  world.addHook(engine::FramePhase::Input, [&world] { engine::WallClock::advance(world.clock().unscaledDeltaTime); });
}

int run(const vandoly::app::Options& options) {
  engine::ContentFiles::setRoot(options.content);
  if (options.data) engine::Application::setPersistentDataPath(*options.data);
  engine::Application::setPlaying(true);
  engine::LayerTable::load();

  // Read before anything runs, so a broken script stops the run at once.
  std::optional<engine::InputScript> input;
  if (options.input) input = engine::InputScript::load(*options.input);

  if (options.size && !options.window) engine::Screen::setSize(options.size->first, options.size->second);
  // Made before the scene so that cameras rendering on demand draw.
  std::optional<vandoly::Screenshot> screenshot;
  if (options.screenshot) screenshot.emplace(*options.screenshot);

  engine::World world;
  FrameLog frameLog(world);
  if (options.clock) startClock(world, *options.clock);
  if (options.remoteConfig) engine::AnalyticsRecorder::of(world).settings.remoteConfigFile = *options.remoteConfig;
  engine::ContentLibrary& library = world.system<engine::ContentLibrary>();
  vandoly::openStartScene(world, options.scene);
  if (input) world.system<engine::InputSystem>().play(*input);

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

  const std::string progress = vandoly::describeProgress();
  std::cout << "Ran " << world.clock().frameCount << " frames (" << world.clock().realTime << " s) of scene \""
            << options.scene << "\"" << (progress.empty() ? "" : ", " + progress) << "\n";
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
  std::variant<vandoly::app::Options, int> parsed = vandoly::app::parseCommandLine(argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    return run(std::get<vandoly::app::Options>(parsed));
  } catch (const engine::ContentError& e) {
    std::cerr << "vandoly: content error: " << e.what() << "\n";
  } catch (const engine::InputScriptError& e) {
    std::cerr << "vandoly: input script: " << e.what() << "\n";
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
