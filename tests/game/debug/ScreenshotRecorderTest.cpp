/*
 * Drives a screenshot recorder through scripted key presses, a flag read on update, a delayed
 * activation and direct calls, then inspects the image files and log lines it leaves. Captures are
 * started on the test's thread, and joinWriters() is called before finished files are read, so a
 * test does not look at a half-written one. The first fixture points the recorder at a folder of
 * its own and pairs it with a camera of known colour. The second renders a real scene, because the
 * order of rows in a file can be judged only from a picture whose top and bottom differ.
 */
#include "game/debug/ScreenshotRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/draw/DrawTest.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

namespace fs = std::filesystem;

// Names go into a set, so the unspecified order of a directory walk cannot affect a comparison.
// The walk is one level deep and lists subfolders as well as files; a folder that does not exist
// makes the iterator throw.
std::set<std::string> fileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Binary mode keeps pixel bytes that look like line ends untouched. A file that cannot be opened
// gives an empty string, so the caller's size check fails instead of this helper.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A recorder on a main camera that clears to a solid colour, writing into a
// folder of the test's own.
class ScreenshotRecorderTest : public engine::testing::WorldTest {
 protected:
  ScreenshotRecorderTest() {
    auto& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = cameraObject.addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Opaque to begin with: the RAW test relies on alpha starting at 1 to see the recorder turn it
    // to 0.
    camera->backgroundColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    recorder = makeObject("Recorder").addComponent<ScreenshotRecorder>();
    recorder->folder = out.path().string();
  }
  void press(const std::string& script) {
    world.system<engine::InputSystem>().play(engine::InputScript::parse(script, "keys"));
  }

  // Destroyed before the base class and its world, so a test joins the writers before it ends;
  // otherwise one could still be writing as the folder object goes.
  engine::testing::ServiceTestFolder out;
  engine::Camera* camera = nullptr;
  ScreenshotRecorder* recorder = nullptr;
};

TEST_F(ScreenshotRecorderTest, EachPressOfKWritesANewFolderWithOneNumberedFilePerSize) {
  // Widths and heights pair up by index, and that index is also the number at the end of the file
  // name: 8x6 gives _0, 4x4 gives _1, 2x3 gives _2.
  recorder->captureWidths = {8, 4, 2};
  recorder->captureHeights = {6, 4, 3};
  recorder->captureNamePrefixes = {"store_"};  // shorter than the sizes: the later ones get none
  press("0 key press K\n2 key press K\n");
  stepFrames(4);
  recorder->joinWriters();

  const std::set<std::string> expected{"store_screen_8x6_0.ppm", "screen_4x4_1.ppm", "screen_2x3_2.ppm"};
  EXPECT_EQ(fileNames(out.path()), (std::set<std::string>{"0", "1"}));
  EXPECT_EQ(fileNames(out.path() / "0"), expected);
  EXPECT_EQ(fileNames(out.path() / "1"), expected);
  // The logged size counts pixel bytes without the header: 2 x 3 pixels x 3 bytes = 18.
  EXPECT_TRUE(log.contains("Wrote screenshot " + out.path().string() + "/1/screen_2x3_2.ppm of size 18"));
}

TEST_F(ScreenshotRecorderTest, APpmHoldsItsHeaderThenThreeBytesAPixel) {
  recorder->captureWidths = {1080};
  recorder->captureHeights = {1920};
  recorder->transparentBackground = true;  // alpha is dropped: a P6 pixel has three bytes
  // Works as a one-shot request: the frame that serves it clears it again, which the last
  // expectation checks. Left set, it would ask for another capture on the next update.
  recorder->captureScreenshotOnUpdate = true;
  stepFrames(1);
  recorder->joinWriters();

  const std::string header = "P6\n1080 1920\n255\n";
  const std::string file = contents(out.path() / "0" / "screen_1080x1920_0.ppm");
  // The header is 17 bytes and the pixels 1080 x 1920 x 3 = 6220800, so the file has 6220817
  // bytes, with no padding between rows.
  ASSERT_EQ(file.size(), header.size() + 1080u * 1920u * 3u);
  EXPECT_EQ(file.substr(0, header.size()), header);
  EXPECT_FALSE(recorder->captureScreenshotOnUpdate);
}

TEST_F(ScreenshotRecorderTest, RawKeepsAlphaWithATransparentBackgroundAndAnOverrideNameIsReused) {
  recorder->captureWidths = {3, 2};
  recorder->captureHeights = {2, 2};
  recorder->format = ScreenshotRecorder::Format::RAW;
  recorder->transparentBackground = true;
  // An override name replaces both the numbered folder and the name built from the size, so the
  // two sizes write to the same path.
  recorder->overrideFileName = "shot.raw";
  recorder->CaptureScreenshot();
  recorder->joinWriters();

  // RAW has no header, so the length alone tells which size was written last: 2 x 2 x 4 = 16
  // bytes, where 3 x 2 would have left 24.
  EXPECT_EQ(contents(out.path() / "shot.raw").size(), 2u * 2u * 4u) << "the last size wins";
  EXPECT_EQ(camera->backgroundColor.a, 0.0f);  // the camera keeps the transparent clear
}

TEST_F(ScreenshotRecorderTest, AFileThatCannotBeWrittenIsReportedNotAnnounced) {
  recorder->captureWidths = {2};
  recorder->captureHeights = {2};
  // The subfolder does not exist and the recorder does not create it for an override name, which
  // makes opening the file fail.
  recorder->overrideFileName = "missing/shot.ppm";
  recorder->CaptureScreenshot();
  recorder->joinWriters();
  EXPECT_TRUE(log.contains("Could not write screenshot " + out.path().string() + "/missing/shot.ppm"));
  EXPECT_FALSE(log.contains("Wrote screenshot"));
}

TEST_F(ScreenshotRecorderTest, ActivationCapturesAfterItsDelay) {
  auto& object = makeObject("Delayed");
  // Inactive while the fields are set: activation starts the delay, so the folder, sizes and delay
  // have to be in place before it.
  object.setActive(false);
  auto* delayed = object.addComponent<ScreenshotRecorder>();
  delayed->folder = (out.path() / "delayed").string();
  delayed->captureWidths = {2};
  delayed->captureHeights = {2};
  delayed->captureOnEnabled = true;
  delayed->delayBeforeCaptureOnEnabled = 0.5f;
  object.setActive(true);
  stepSeconds(0.45f);
  // Looks for the numbered folder rather than the picture, so nothing may be created before the
  // delay of 0.5 s ends. The two steps stop at 0.45 s and 0.55 s, on either side of it.
  EXPECT_FALSE(fs::exists(out.path() / "delayed" / "0"));
  stepSeconds(0.1f);
  delayed->joinWriters();
  EXPECT_TRUE(fs::exists(out.path() / "delayed" / "0" / "screen_2x2_0.ppm"));
}

// Drawn offscreen: the upper half of the view is a box, the lower half the
// background, so the file's first row must be the picture's top.
class ScreenshotRecorderDrawTest : public engine::testing::DrawTest {};

TEST_F(ScreenshotRecorderDrawTest, ThePpmsFirstRowIsThePicturesTop) {
  engine::testing::ServiceTestFolder out;
  engine::Camera& camera = makeCamera("Main Camera");
  camera.object().setTag("MainCamera");
  makeLight();
  auto& box = makePrimitive(engine::PrimitiveType::Cube, {0.0f, 2.0f, 5.0f}, &makeMaterial(engine::Color::white));
  // With its centre at y 2 and a height of 4, the box reaches from y 0 to y 4, and its lower edge
  // divides the picture.
  box.transform().setLocalScale({10.0f, 4.0f, 1.0f});
  auto* recorder = makeObject("Recorder").addComponent<ScreenshotRecorder>();
  recorder->folder = out.path().string();
  recorder->captureWidths = {kWidth};
  recorder->captureHeights = {kHeight};
  stepFrames(1);
  recorder->CaptureScreenshot();
  recorder->joinWriters();

  const std::string header = "P6\n60 100\n255\n";
  const std::string file = contents(out.path() / "0" / "screen_60x100_0.ppm");
  ASSERT_EQ(file.size(), header.size() + kWidth * kHeight * 3u);
  // Reads the pixel in the middle of a row, counted from the start of the file. With a 14-byte
  // header and 60 pixels a row, row 0 starts at 14 + 90 = 104 and row 99 at 14 + 17820 + 90 =
  // 17924.
  auto rowColour = [&](int row) {
    const size_t at = header.size() + static_cast<size_t>(row) * kWidth * 3u + kWidth / 2 * 3u;
    return std::vector<unsigned char>(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at) + 3);
  };
  const std::vector<unsigned char> background{0, 0, 255};
  // Compared with the background only, because the exact colour of the box depends on the
  // lighting. A file written bottom row first would fail both expectations.
  EXPECT_NE(rowColour(0), background) << "the top row shows the box";
  EXPECT_EQ(rowColour(kHeight - 1), background) << "the bottom row shows the background";
}

}  // namespace
}  // namespace vandoly
