/*
 * Renders the cameras into an off-screen target once per configured size, reads the pixels back
 * and hands the finished bytes to a writer thread. During play the triggers all end in
 * CaptureScreenshot, which picks the folder, fixes the first file number and then runs captureSize
 * for each size in turn. A writer thread owns its name, header and data, so the target and the
 * texture stay with the calling thread and can be replaced or freed while files are still being
 * written.
 */
#include "game/debug/ScreenshotRecorder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Application.h"
#include "game/common/TransformUtils.h"

namespace vandoly {
namespace {

namespace fs = std::filesystem;

// The format's value is the index into EnumNames, so that table must keep the order of the enum:
// PPM, value 3, picks the fourth entry and gives "ppm".
std::string extensionOf(ScreenshotRecorder::Format format) {
  std::string name = engine::EnumNames<ScreenshotRecorder::Format>::names[static_cast<size_t>(format)].first;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// A folder that cannot be opened counts as 0 entries instead of throwing. With `directories`
// false, whatever is not a directory counts, not just screenshots.
int countEntries(const fs::path& folder, bool directories) {
  std::error_code error;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_directory() == directories) ++count;
  }
  return count;
}

// Rows reordered top first, each `channels` bytes a pixel, from a texture
// whose pixels run bottom row first; alpha dropped when asked.
std::vector<std::uint8_t> topRowsFirst(const engine::Texture2D& texture, bool withAlpha) {
  const int width = texture.width();
  const int height = texture.height();
  const size_t channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * channels);
  const std::vector<engine::Color32> pixels = texture.getPixels32();
  // For a 4x3 texture the first row written is y = 2, pixels 8 to 11, and the last is y = 0,
  // pixels 0 to 3.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color32& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (withAlpha) bytes.push_back(p.a);  // ARGB, as the transparent texture stores it
      bytes.push_back(p.r);
      bytes.push_back(p.g);
      bytes.push_back(p.b);
    }
  }
  return bytes;
}

}  // namespace

// Destroying a std::thread that is still joinable ends the program, so the destructor joins as
// well; after onDestroy it finds an empty list and does nothing.
ScreenshotRecorder::~ScreenshotRecorder() { joinWriters(); }

void ScreenshotRecorder::onDestroy() { joinWriters(); }

void ScreenshotRecorder::joinWriters() {
  for (Writer& writer : writers_) writer.thread.join();
  // A joined thread cannot be joined again, so the entries must go before the next call.
  writers_.clear();
}

void ScreenshotRecorder::onActivate() {
  if (captureOnEnabled) startRoutine(doCaptureAfter(delayBeforeCaptureOnEnabled));
}

engine::Routine ScreenshotRecorder::doCaptureAfter(float delay) {
  co_await engine::waitSeconds(delay);
  CaptureScreenshot();
}

void ScreenshotRecorder::onUpdate() {
  // The key only sets the flag, so a key press and a flag set from elsewhere in the same frame
  // give one capture.
  if (useKeyboardShortcuts && engine::Input::getKeyDown(engine::KeyCode::K)) captureScreenshotOnUpdate = true;
  if (!captureScreenshotOnUpdate) return;
  captureScreenshotOnUpdate = false;
  CaptureScreenshot();
}

void ScreenshotRecorder::generate() {
  if (engine::Application::isPlaying()) {
    startRoutine(doGenerate());
  } else {
    // Outside play nothing is rendered; only a sample name is logged. Index -1 selects no prefix,
    // and the number is the count of files in folder "0", which this call creates if needed.
    engine::Log::info("Directory: " + uniqueFilename(0, 0, 0, -1));
  }
}

engine::Routine ScreenshotRecorder::doGenerate() {
  if (waitForEndOfFrame) co_await engine::endOfFrame();
  CaptureScreenshot();
}

// A folder that is already set is returned as it is, without being created here. The default is
// built once; in the editor it lies beside the data folder, not inside it.
std::string ScreenshotRecorder::getFolder() {
  if (!folder.empty()) return folder;
  fs::path base = engine::Application::persistentDataPath();
  if (engine::Application::isEditor()) base = fs::absolute(base / "..");
  const fs::path screenshots = base / "screenshots";
  fs::create_directories(screenshots);
  folder = screenshots.string();
  return folder;
}

// With sub-folders 0, 1 and 2 this gives 3, the next free number. That holds while the sub-folders
// are numbered from 0 without gaps.
int ScreenshotRecorder::getUniqueDirectoryIndex() { return countEntries(getFolder(), true); }

std::string ScreenshotRecorder::uniqueFilename(int width, int height, int directoryIndex, int screenshotIndex) {
  const fs::path directory = fs::path(getFolder()) / std::to_string(directoryIndex);
  fs::create_directories(directory);
  // During a capture the number comes from the fixed start: 4 files at the start and size index 2
  // give 6. Otherwise the files present now are counted. The max keeps index -1 from lowering the
  // number.
  counter = captureStartCount_ >= 0 ? captureStartCount_ + std::max(screenshotIndex, 0) : countEntries(directory, false);
  std::string prefix;
  if (screenshotIndex >= 0 && screenshotIndex < static_cast<int>(captureNamePrefixes.size())) {
    prefix = captureNamePrefixes[static_cast<size_t>(screenshotIndex)];
  }
  return directory.string() + "/" + prefix + "screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
         std::to_string(counter) + "." + extensionOf(format);
}

void ScreenshotRecorder::CaptureScreenshot() {
  joinWriters();
  // The index must be taken before the new folder is created, or the folder would count itself.
  const int directoryIndex = getUniqueDirectoryIndex();
  const fs::path directory = fs::path(getFolder()) / std::to_string(directoryIndex);
  fs::create_directories(directory);
  captureStartCount_ = countEntries(directory, false);
  // Widths and heights are paired by index. Three widths and two heights give two files and an
  // error; surplus heights are ignored without a message.
  const size_t sizes = std::min(captureWidths.size(), captureHeights.size());
  if (captureHeights.size() < captureWidths.size()) {
    engine::Log::error("ScreenshotRecorder on " + object().name() + ": fewer heights than widths, the extra widths are skipped");
  }
  for (size_t i = 0; i < sizes; ++i) captureSize(i, directoryIndex);
  // Back to -1, so that uniqueFilename counts files again when called outside a capture.
  captureStartCount_ = -1;
}

void ScreenshotRecorder::captureSize(size_t index, int directoryIndex) {
  const int width = captureWidths[index];
  const int height = captureHeights[index];
  if (hideSceneObject) hideSceneObject->setActive(false);

  renderTexture_ = std::make_unique<engine::RenderTexture>(width, height, 24);
  screenShot_ = std::make_unique<engine::Texture2D>(
      width, height, transparentBackground ? engine::TextureFormat::ARGB32 : engine::TextureFormat::RGB24);
  renderCameras();

  std::string filename = uniqueFilename(width, height, directoryIndex, static_cast<int>(index));
  // An override name goes straight into `folder`, not into the numbered sub-folder, and gets no
  // extension added.
  if (!overrideFileName.empty()) filename = folder + "/" + overrideFileName;
  engine::Log::info("Capturing screenshots: " + folder + " Filename: " + filename);

  std::string header;
  // Only PPM needs a text header here: the P6 mark, the size and the highest channel value. RAW
  // files hold bare pixels, so their size can be read only from the generated name.
  if (format == Format::PPM) header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  // payload() runs here, on the calling thread, because it reads screenShot_, which may be
  // released just below or replaced by the next size.
  startWriter(std::move(filename), std::move(header), payload());

  if (hideSceneObject) hideSceneObject->setActive(true);
  // When kept, both objects stay allocated after the capture too, until the next size replaces
  // them or the recorder is destroyed.
  if (!optimizeForManyScreenshots) {
    renderTexture_.reset();
    screenShot_.reset();
  }
}

void ScreenshotRecorder::renderCameras() {
  engine::Camera* main = engine::Camera::main();
  std::vector<engine::Camera*> cameras;
  if (main) cameras.push_back(main);
  if (!onlyCaptureMainCamera) {
    if (engine::Scene* scene = TransformUtils::getGameScene()) {
      for (engine::SceneObject* root : scene->rootObjects()) {
        auto* camera = TransformUtils::find<engine::Camera>(&root->transform(), 10);
        // The main camera is already first in the list; without this test it could be rendered
        // twice.
        if (camera && camera != main) cameras.push_back(camera);
      }
    }
  }
  if (main && transparentBackground) {
    // Left as set: the recorder owns the main camera while it records.
    main->clearFlags = engine::CameraClearFlags::SolidColor;
    main->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
  }
  for (engine::Camera* camera : cameras) {
    camera->targetTexture = renderTexture_.get();
    camera->render();
  }
  // readPixels takes no source argument, so the target has to be made active before the call.
  engine::RenderTexture::setActive(renderTexture_.get());
  screenShot_->readPixels(0, 0, renderTexture_->width(), renderTexture_->height(), 0, 0);
  // The cameras must let go of the target before captureSize frees or replaces it.
  for (engine::Camera* camera : cameras) camera->targetTexture = nullptr;
  engine::RenderTexture::setActive(nullptr);
}

// At 100x50, RAW with a transparent background gives 20000 bytes, and PPM gives 15000 with either
// background.
std::vector<std::uint8_t> ScreenshotRecorder::payload() const {
  switch (format) {
    case Format::RAW: return topRowsFirst(*screenShot_, transparentBackground);
    case Format::JPG: return screenShot_->encodeToJPG();
    case Format::PNG: return screenShot_->encodeToPNG();
    case Format::PPM: return topRowsFirst(*screenShot_, false);
  }
  return {};
}

void ScreenshotRecorder::startWriter(std::string filename, std::string header, std::vector<std::uint8_t> data) {
  const bool sameFile = std::any_of(writers_.begin(), writers_.end(), [&](const Writer& w) { return w.file == filename; });
  // Two threads writing one path would mix their output, so the earlier writer has to finish
  // before the new one opens the file.
  if (sameFile) joinWriters();
  // The list needs its own copy of the name, since the original is moved into the thread's lambda.
  std::string file = filename;
  writers_.push_back({std::move(file), std::thread([filename = std::move(filename), header = std::move(header),
                                                    data = std::move(data)] {
    std::ofstream file(filename, std::ios::binary | std::ios::trunc);
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    file.close();
    // Tested after close, so one check covers a failed open, a failed write and a failed final
    // flush.
    if (!file) {
      engine::Log::error("Could not write screenshot " + filename);
      return;
    }
    engine::Log::info("Wrote screenshot " + filename + " of size " + std::to_string(data.size()));
  })});
}

namespace {
using Recorder = ScreenshotRecorder;
const engine::TypeRegistration<Recorder, Generator> registration("ScreenshotRecorder", [](auto& t) {
  t.field("captureWidths", &Recorder::captureWidths)
      .field("captureHeights", &Recorder::captureHeights)
      .field("captureNamePrefixes", &Recorder::captureNamePrefixes)
      .field("hideSceneObject", &Recorder::hideSceneObject)
      .field("optimizeForManyScreenshots", &Recorder::optimizeForManyScreenshots)
      .field("waitForEndOfFrame", &Recorder::waitForEndOfFrame)
      .field("format", &Recorder::format)
      .field("folder", &Recorder::folder)
      .field("captureScreenshotOnUpdate", &Recorder::captureScreenshotOnUpdate)
      .field("transparentBackground", &Recorder::transparentBackground)
      .field("onlyCaptureMainCamera", &Recorder::onlyCaptureMainCamera)
      .field("useKeyboardShortcuts", &Recorder::useKeyboardShortcuts)
      .field("overrideFileName", &Recorder::overrideFileName)
      .field("selectCreatedAsset", &Recorder::selectCreatedAsset)
      .field("captureOnEnabled", &Recorder::captureOnEnabled)
      .field("delayBeforeCaptureOnEnabled", &Recorder::delayBeforeCaptureOnEnabled)
      .operation("generate", &Recorder::generate);
});
}  // namespace

}  // namespace vandoly
