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
  if (!out || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    std::cerr << "vandoly: cannot write the screenshot " << file_.string() << "\n";
    return false;
  }
  std::cout << "Wrote " << file_.string() << " (" << image.width() << " x " << image.height() << ", "
            << renderer_.drawCalls() << " draw calls)\n";
  return true;
}

}  // namespace vandoly
