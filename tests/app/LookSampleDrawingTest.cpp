// The look sample drawn offscreen: after the tap, the far wall disappears
// into the fog's colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/app/RunApp.h"
#include "tests/support/TempContentFolder.h"

namespace {

TEST(LookSampleDrawing, TheFarWallTakesTheFogColourOnceTheTapSwitchesFogOn) {
  engine::testing::TempContentFolder folder;
  const std::filesystem::path shot = folder.path / "look.png";
  const vandoly::testing::AppRun run =
      vandoly::testing::runApp("--data " + folder.path.string() + " --scene LookSample --input " VANDOLY_SOURCE_DIR
                               "/content/Input/LookSample.txt --frames 20 --size 108x192 --screenshot " +
                               shot.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto image = engine::Texture2D::loadFile(shot);
  ASSERT_EQ(image->height(), 192);
  const engine::Color far = image->getPixel(4, 186);  // the wall, 85 units off, above the lamps
  EXPECT_NEAR(far.r, 0xD9 / 255.0f, 0.03f) << run.output;
  EXPECT_NEAR(far.g, 0xB3 / 255.0f, 0.03f);
  EXPECT_NEAR(far.b, 0x8C / 255.0f, 0.03f);
}

}  // namespace
