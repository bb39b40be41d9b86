#pragma once
// A desktop window to play in: resizable, portrait by default, with an
// OpenGL 3.3 core context (through SDL2). Screen's size follows the window's
// drawable size. The mouse is the finger: a left press, drag and release
// reach the input module as touch 0 down, moves and up; keys and typed text
// reach it as keys and text.
//
//   engine::DesktopWindow window("Vandoly", 540, 960);  // throws DisplayUnavailable
//   window.play(world);  // until the window is closed
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

class GlRenderer;
class InputSystem;
class World;

// No window could be opened: no display, or no GL for it.
class DisplayUnavailable : public std::runtime_error {
 public:
  explicit DisplayUnavailable(const std::string& reason) : std::runtime_error(reason) {}
};

class DesktopWindow {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  DesktopWindow(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Frames of the world, drawn into the window, at most 60 a second of real
  // time, until the window is closed.
  void play(World& world);

  // Hands what happened since the last call to the input module; false once
  // the window has been closed.
  bool pumpEvents(InputSystem& input);
  // Shows the renderer's screen in the window.
  void present(GlRenderer& renderer);

  int drawableWidth() const { return width_; }
  int drawableHeight() const { return height_; }
  // The window's own id, for events sent to it.
  unsigned id() const;

  // The key of an SDL key code, none for keys the input module lacks.
  static std::optional<KeyCode> keyOf(int sdlKey);

 private:
  void updateSize();

  void* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool pressed_ = false;
};

}  // namespace engine
