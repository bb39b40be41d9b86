#pragma once
// `vandoly --screenshot FILE.png`: the frames run headless as ever, with an
// offscreen OpenGL context beside them (so cameras that render on demand
// draw), and the last frame is drawn at the screen size and written as PNG.
#include <filesystem>

#include "engine/draw/GlContext.h"
#include "engine/draw/GlRenderer.h"

namespace vandoly {

class Screenshot {
 public:
  // Throws engine::GlUnavailable when no offscreen context can be had.
  explicit Screenshot(std::filesystem::path file);

  // Draws the current frame and writes the file; false (after saying why on
  // stderr) when it cannot be written.
  bool take();

 private:
  std::filesystem::path file_;
  engine::HeadlessGl gl_;
  engine::GlRenderer renderer_;
};

// "WxH" (each 1..16384) to a size; false when malformed.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace vandoly
