#pragma once
// An OpenGL 3.3 core context without a window, for offscreen frames: EGL on
// Mesa, surfaceless (no display, no GPU needed: the software rasteriser
// serves). Everything is drawn into framebuffer objects.
//
//   engine::HeadlessGl gl;          // throws GlUnavailable with the reason
//   engine::GlRenderer renderer;    // draws with the current context
#include <stdexcept>
#include <string>

namespace engine {

// No GL could be had: no EGL, no driver, or no 3.3 core context.
class GlUnavailable : public std::runtime_error {
 public:
  explicit GlUnavailable(const std::string& reason) : std::runtime_error(reason) {}
};

class HeadlessGl {
 public:
  // Creates the context and makes it current on this thread.
  HeadlessGl();
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  void makeCurrent();
  // "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe ..."
  static std::string describeCurrent();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
