// The vandoly executable: loads a scene from the content folder and runs
// headless frames at 60 per second, printing the log as it goes.
//
// The flags are in app/CommandLine.h.
//
// Exit status: 0 after the frames ran; 1 when content failed to load (the
// located message is printed) or the game raised an error; 2 for a bad command line.
#include <exception>
#include <iostream>
#include <variant>

#include "app/CommandLine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LayerTable.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"

namespace {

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

int run(const vandoly::app::Options& options) {
  engine::ContentFiles::setRoot(options.content);
  if (options.data) engine::Application::setPersistentDataPath(*options.data);
  engine::Application::setPlaying(true);
  engine::LayerTable::load();

  engine::World world;
  FrameLog frameLog(world);
  if (options.remoteConfig) engine::AnalyticsRecorder::of(world).settings.remoteConfigFile = *options.remoteConfig;
  engine::ContentLibrary& library = world.system<engine::ContentLibrary>();
  library.loadScene(options.scene);

  if (options.seconds) world.stepSeconds(*options.seconds);
  else world.stepFrames(options.frames);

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
  std::variant<vandoly::app::Options, int> parsed = vandoly::app::parseCommandLine(argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    return run(std::get<vandoly::app::Options>(parsed));
  } catch (const engine::ContentError& e) {
    std::cerr << "vandoly: content error: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "vandoly: error: " << e.what() << "\n";
  }
  engine::Preferences::close();
  return 1;
}
