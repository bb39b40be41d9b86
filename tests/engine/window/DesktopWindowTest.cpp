// A real window on a display: the one in DISPLAY, or a private Xvfb started
// for this program. Without either the tests skip.
//
// The display's client libraries (the session bus, the GL driver SDL
// unloads) keep allocations past the end that the leak checker reports, so
// it is off in this program; the drawing tests check the renderer for leaks.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/window/DesktopWindow.h"
#include "tests/engine/ui/UiTest.h"

extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace engine::testing {
namespace {

class TestDisplay {
 public:
  static TestDisplay& get() {
    static TestDisplay display;
    return display;
  }
  bool available() const { return available_; }
  const std::string& reason() const { return reason_; }

  ~TestDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  TestDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
      available_ = true;
      return;
    }
    startXvfb();
  }

  // Xvfb writes its display number to the pipe once it accepts clients.
  void startXvfb() {
    int ready[2];
    if (pipe(ready) != 0) {
      reason_ = "no pipe for Xvfb";
      return;
    }
    server_ = fork();
    if (server_ == 0) {
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
      reason_ = "no DISPLAY, and Xvfb could not be started (install xvfb)";
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    available_ = true;
  }

  bool available_ = false;
  std::string reason_;
  pid_t server_ = -1;
};

class DesktopWindowTest : public UiTest {
 protected:
  void SetUp() override {
    if (!TestDisplay::get().available()) GTEST_SKIP() << TestDisplay::get().reason();
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event mouseButton(Uint32 type, const DesktopWindow& window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window.id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
};

TEST_F(DesktopWindowTest, AClickAndAKeyReachTheGameAndClosingTheWindowEndsPlay) {
  DesktopWindow window("Test", 200, 300);
  EXPECT_EQ(Screen::width(), window.drawableWidth());
  EXPECT_EQ(Screen::height(), window.drawableHeight());
  // A button over the lower middle of the screen, in screen pixels.
  Canvas& canvas = makeCanvas();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Image& image = makeElement("Play", canvas, {w * 0.25f, h * 0.2f}, {w * 0.5f, h * 0.2f});
  auto* button = image.object().addComponent<Button>();
  int clicks = 0;
  button->onClick.add([&] { ++clicks; });
  bool sawKey = false;
  world.addHook(FramePhase::EndOfFrame, [&] {
    sawKey = sawKey || Input::getKeyDown(KeyCode::K);
    if ((clicks > 0 && sawKey) || world.clock().frameCount > 30) {
      SDL_Event close{};
      close.type = SDL_WINDOWEVENT;
      close.window.event = SDL_WINDOWEVENT_CLOSE;
      close.window.windowID = window.id();
      push(close);
    }
  });

  // Window points run from the top-left: 0.7 of the way down is inside the button.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, window, 100, 210));
  push(mouseButton(SDL_MOUSEBUTTONUP, window, 100, 210));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window.id();
  key.key.keysym.sym = SDLK_k;
  push(key);
  window.play(world);

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(sawKey);
  EXPECT_LE(world.clock().frameCount, 30);
}

TEST(DesktopWindowKeys, SdlKeysMapToTheInputModulesKeys) {
  const std::pair<int, std::optional<KeyCode>> cases[] = {
      {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},     {SDLK_F12, KeyCode::F12},     {SDLK_KP_9, KeyCode::Keypad9},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_CAPSLOCK, std::nullopt}};
  for (const auto& [sdl, key] : cases) EXPECT_EQ(DesktopWindow::keyOf(sdl), key) << SDL_GetKeyName(sdl);
}

}  // namespace
}  // namespace engine::testing
