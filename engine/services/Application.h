#pragma once
// What the game asks of the application it runs in. Headless, every answer is
// a setting: the app's command line and the tests set them; nothing here
// reaches the network or the desktop.
//
//   if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) ...
//   engine::Application::openUrl("https://example.org/privacy");   // recorded and logged only
//
// Settings and their defaults
// - version: "1.0.0".
// - persistentDataPath: $XDG_DATA_HOME/vandoly, else $HOME/.local/share/vandoly,
//   else ./vandoly-data. The preference store lives there.
// - internetReachability: ReachableViaLocalAreaNetwork.
// - platformApiLevel: 30 (the device's OS API level); operatingSystem "Linux (headless)".
// - isPlaying: true while the game runs (the app and the World fixture run it).
// - isEditor: false; editorPaused: false (`pauseEditor` only sets it).
// - targetFrameRate: Time::targetFrameRate of the current World (-1 = platform default).
// - log switch: Log::setEnabled / Log::enabled.
// - isPaused: false. `pause` and `resume` are raised in the Input phase (by
//   the window on minimise and restore, by the input script's "app pause" and
//   "app resume"); each change tells every live behaviour of the running
//   scenes that is an ApplicationPauseHandler; a repeat is ignored.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The platform's name of a reachability value ("NotReachable", ...).
const char* reachabilityName(NetworkReachability reachability);

class Application {
 public:
  static const std::string& version();
  static void setVersion(std::string version);

  static const std::string& persistentDataPath();
  static void setPersistentDataPath(std::string path);

  static NetworkReachability internetReachability();
  static void setInternetReachability(NetworkReachability reachability);

  static int platformApiLevel();
  static void setPlatformApiLevel(int level);
  static const std::string& operatingSystem();

  // Frames per second asked of the platform; -1 for its default. Headless runs
  // keep their fixed frame time whatever this says.
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  // The page is never opened: the request is kept and logged ("Open URL: " + url).
  static void openUrl(std::string_view url);
  static const std::vector<std::string>& openedUrls();

  static bool isPlaying();
  static void setPlaying(bool playing);
  static bool isEditor();
  static void setEditor(bool editor);
  static void pauseEditor();
  static bool editorPaused();

  // The app went to the background / came back.
  static void pause();
  static void resume();
  static bool isPaused();

  static bool logEnabled();
  static void setLogEnabled(bool enabled);

  // Every setting back to its default and the recorded pages cleared (tests).
  static void reset();
};

}  // namespace engine
