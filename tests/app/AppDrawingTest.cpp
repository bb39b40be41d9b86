// The app as a player or a designer runs it, drawing: a screenshot of the
// sample scene, and the messages for what cannot be drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/app/RunApp.h"
#include "tests/support/TempContentFolder.h"

namespace {

using vandoly::testing::AppRun;
using vandoly::testing::runApp;

bool near(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

TEST(AppDrawing, ScreenshotOfTheSampleSceneShowsItsSkyAndItsButton) {
  engine::testing::TempContentFolder folder;  // for the data folder and the picture
  const std::filesystem::path shot = folder.path / "shot.png";
  const AppRun run = runApp("--data " + folder.path.string() + " --scene Showcase --frames 10 --size 108x192 --screenshot " +
                         shot.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Wrote " + shot.string() + " (108 x 192"), std::string::npos) << run.output;
  const auto image = engine::Texture2D::loadFile(shot);
  ASSERT_EQ(image->width(), 108);
  ASSERT_EQ(image->height(), 192);
  // The camera's background at the top corner, the orange button left of its label.
  EXPECT_TRUE(near(image->getPixel(2, 189), engine::Color(0x8F / 255.0f, 0xC4 / 255.0f, 0xE8 / 255.0f)));
  EXPECT_TRUE(near(image->getPixel(34, 20), engine::Color(1.0f, 0x8A / 255.0f, 0x2A / 255.0f)));
}

TEST(AppDrawing, WhatCannotBeDrawnIsSaidWithItsOwnExitCode) {
  engine::testing::TempContentFolder folder;
  const std::string data = " --data " + folder.path.string();
  const struct {
    std::string arguments;
    std::string environment;
    int exitCode;
    std::string message;
  } cases[] = {
      {"--window" + data, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 3, "--window needs a display"},
      {"--size 12" + data, "", 2, "--size: needs WIDTHxHEIGHT"},
      {"--window --screenshot x.png" + data, "", 2, "--screenshot excludes --window"},
      {"--frames 1 --screenshot " + (folder.path / "missing" / "x.png").string() + data, "", 1,
       "cannot write the screenshot"},
  };
  for (const auto& c : cases) {
    const AppRun run = runApp(c.arguments, c.environment);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

}  // namespace
