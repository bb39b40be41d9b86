/*
 * Keeps the application's process-wide state in one settings object, which the static accessors
 * read and change, while frame rate and log switches are passed on to Time and Log. Pausing and
 * resuming also reach into the scenes: the active behaviours that handle pauses are collected
 * first and then told one by one. A reset replaces the whole state with fresh defaults.
 */
#include "engine/services/Application.h"

#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/CallGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/services/ApplicationPauseHandler.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

std::string defaultDataPath() {
  // An unset and an empty variable are treated alike and fall through to the next choice, ending
  // in a path relative to the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vandoly";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vandoly";
  return "vandoly-data";
}

struct Settings {
  std::string version = "1.0.0";
  std::string persistentDataPath = defaultDataPath();
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int apiLevel = 30;
  std::vector<std::string> openedUrls;
  bool playing = true;
  bool editor = false;
  bool editorPaused = false;
  bool paused = false;
};

// Built on first use, so the accessors also work while other static objects are being initialised.
Settings& settings() {
  static Settings s;
  return s;
}

// Collected first: a behaviour told may add or destroy objects.
void collectHandlers(SceneObject& object, std::vector<Ref<Behaviour>>& out) {
  // Activity is tested here and not again at delivery, so a behaviour that an earlier handler
  // disables is still told, as long as its Ref holds.
  for (const auto& component : object.components())
    if (component->isBehaviour() && component->isActiveAndEnabled() &&
        dynamic_cast<ApplicationPauseHandler*>(component.get()))
      out.emplace_back(static_cast<Behaviour*>(component.get()));
  // Depth first, so an object's own handlers are told before those of its children.
  for (const auto& child : object.children()) collectHandlers(*child, out);
}

void tellPause(bool paused) {
  // Only a change is announced: pause, pause, resume tells the handlers twice, once with true and
  // once with false.
  if (settings().paused == paused) return;
  // Stored before the handlers run, so they read the new state from isPaused, and one that asks
  // for the same state again returns at the test above instead of recursing.
  settings().paused = paused;
  SceneHost* host = SceneHost::current();
  // Without a host the state has still changed; there is just nobody to tell.
  if (!host) return;
  std::vector<Ref<Behaviour>> told;
  for (Scene* scene : host->scenes())
    for (SceneObject* root : scene->rootObjects()) collectHandlers(*root, told);
  // The Ref is tested right before its call because an earlier handler may have destroyed the
  // behaviour.
  for (const Ref<Behaviour>& behaviour : told)
    if (behaviour)
      guardedCall(behaviour, [&] { dynamic_cast<ApplicationPauseHandler&>(*behaviour).onApplicationPause(paused); });
}

}  // namespace

const char* reachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

const std::string& Application::version() { return settings().version; }
void Application::setVersion(std::string version) { settings().version = std::move(version); }

const std::string& Application::persistentDataPath() { return settings().persistentDataPath; }
void Application::setPersistentDataPath(std::string path) { settings().persistentDataPath = std::move(path); }

NetworkReachability Application::internetReachability() { return settings().reachability; }
void Application::setInternetReachability(NetworkReachability reachability) { settings().reachability = reachability; }

int Application::platformApiLevel() { return settings().apiLevel; }
void Application::setPlatformApiLevel(int level) { settings().apiLevel = level; }
const std::string& Application::operatingSystem() {
  static const std::string name = "Linux (headless)";
  return name;
}

int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::setTargetFrameRate(int fps) { Time::setTargetFrameRate(fps); }

void Application::openUrl(std::string_view url) {
  // The address is only recorded and logged, which lets a caller check afterwards what was
  // requested.
  settings().openedUrls.emplace_back(url);
  Log::info("Open URL: " + std::string(url));
}
const std::vector<std::string>& Application::openedUrls() { return settings().openedUrls; }

bool Application::isPlaying() { return settings().playing; }
void Application::setPlaying(bool playing) { settings().playing = playing; }
bool Application::isEditor() { return settings().editor; }
void Application::setEditor(bool editor) { settings().editor = editor; }
void Application::pauseEditor() { settings().editorPaused = true; }
bool Application::editorPaused() { return settings().editorPaused; }

void Application::pause() { tellPause(true); }
void Application::resume() { tellPause(false); }
bool Application::isPaused() { return settings().paused; }

bool Application::logEnabled() { return Log::enabled(); }
void Application::setLogEnabled(bool enabled) { Log::setEnabled(enabled); }

void Application::reset() {
  // Constructing new Settings reads the environment again for the data path and empties the list
  // of opened addresses. The paused flag returns to false without passing through tellPause, so
  // handlers hear no resume.
  settings() = Settings{};
  // The log switch lives in Log, outside Settings, and has to be restored separately.
  Log::setEnabled(true);
}

}  // namespace engine
