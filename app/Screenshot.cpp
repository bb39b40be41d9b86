/*
 * Draws a frame through the renderer, reads the pixels back, encodes them as PNG and writes the
 * file, reporting the result on the console. A separate helper parses a "WxH" size.
 */
#include "app/Screenshot.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace vandoly {

Screenshot::Screenshot(std::filesystem::path file) : file_(std::move(file)) {}

bool Screenshot::take() {
  renderer_.drawFrame();
  engine::Texture2D image(engine::Screen::width(), engine::Screen::height());
  image.setPixels32(renderer_.readScreen());
  const std::vector<std::uint8_t> png = image.encodeToPNG();
  std::ofstream out(file_, std::ios::binary);
  // Failing to open and failing to write end alike, with a message and false.
  if (!out || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    std::cerr << "vandoly: cannot write the screenshot " << file_.string() << "\n";
    return false;
  }
  std::cout << "Wrote " << file_.string() << " (" << image.width() << " x " << image.height() << ", "
            << renderer_.drawCalls() << " draw calls)\n";
  return true;
}

// width and height are written only on success. With no digits beside the x, strtol yields 0,
// which the lower bound rejects; the upper bound is tested on the long, before the cast to int.
bool parseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long h = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end || w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace vandoly
