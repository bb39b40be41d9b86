#pragma once
// The size of the device screen in pixels: what cameras without a target
// texture draw into and what touch positions are measured in (origin at the
// bottom-left corner, x right, y up). Headless runs have no screen, so the
// size is a setting; the default is a portrait phone, 1080 x 1920.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  // Width / height.
  static float aspect();
  // Sizes below 1 pixel are raised to 1, so the aspect stays defined.
  static void setSize(int width, int height);
  // Back to 1080 x 1920.
  static void reset();
};

}  // namespace engine
