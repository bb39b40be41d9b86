/*
 * Holds one process-wide screen size that every static accessor reads and the setters replace,
 * starting from the defaults.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

ScreenSize& size() {
  static ScreenSize s;
  return s;
}

}  // namespace

int Screen::width() { return size().width; }
int Screen::height() { return size().height; }
// Divides as floats: 1080 / 1920 gives 0.5625, where integer division would give 0.
float Screen::aspect() { return static_cast<float>(size().width) / static_cast<float>(size().height); }

void Screen::setSize(int width, int height) {
  size().width = std::max(width, 1);
  size().height = std::max(height, 1);
}

void Screen::reset() { size() = ScreenSize{}; }

}  // namespace engine
