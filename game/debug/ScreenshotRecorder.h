#pragma once
// Store images on demand: the main camera (and, unless told otherwise, the
// first live camera under each other root) rendered at each configured size,
// whatever the screen's size, one file per size into a new numbered folder
// under "screenshots" in the data folder (or `folder`). Triggers: the "k"
// key, activation (after a delay), the editor's generate, or
// `captureScreenshotOnUpdate`.
//
// Rendering, read-back and encoding stall the frame they run in; each file
// is written on a worker thread of its own. The writers of one capture are
// joined before the next capture and when the recorder goes, so no file of a
// run is lost and a failed write is logged naming its file. Files list rows
// top first; a PPM always has 3-byte pixels (alpha dropped), RAW keeps it.
// Size i of a capture is numbered with the folder's file count at the
// capture's start + i, however far the earlier writers have come. Sizes that
// write one file (an override name) write it in order: the last size wins.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vandoly {

class ScreenshotRecorder : public Generator {
 public:
  enum class Format : int { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

  std::vector<int> captureWidths;
  std::vector<int> captureHeights;  // at least as long as the widths
  std::vector<std::string> captureNamePrefixes;  // optional, per size
  engine::Ref<engine::SceneObject> hideSceneObject;  // off while each size renders
  bool optimizeForManyScreenshots = true;  // keep the last target between sizes
  bool waitForEndOfFrame = false;
  Format format = Format::PPM;
  std::string folder;  // empty: the default, computed once and kept here
  bool captureScreenshotOnUpdate = false;  // capture next frame; cleared when done
  bool transparentBackground = false;
  bool onlyCaptureMainCamera = false;
  bool useKeyboardShortcuts = true;
  std::string overrideFileName;  // replaces the generated name: every size writes it
  bool selectCreatedAsset = false;  // an editor setting, no effect in the game
  bool captureOnEnabled = false;
  float delayBeforeCaptureOnEnabled = 0.0f;  // seconds of scaled time

  ~ScreenshotRecorder() override;

  void generate() override;
  void clearGenerated() override {}
  void CaptureScreenshot();
  std::string getFolder();
  // The number of sub-folders of getFolder().
  int getUniqueDirectoryIndex();
  std::string uniqueFilename(int width, int height, int directoryIndex, int screenshotIndex);
  // Waits for every file still being written.
  void joinWriters();

  void onActivate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  engine::Routine doCaptureAfter(float delay);
  engine::Routine doGenerate();
  void captureSize(size_t index, int directoryIndex);
  void renderCameras();
  std::vector<std::uint8_t> payload() const;
  void startWriter(std::string filename, std::string header, std::vector<std::uint8_t> data);

  // ---- run-time state ----
  std::unique_ptr<engine::RenderTexture> renderTexture_;
  std::unique_ptr<engine::Texture2D> screenShot_;
  int counter = 0;  // the number given to the file being named
  int captureStartCount_ = -1;  // the folder's file count while a capture names its files
  struct Writer {
    std::string file;
    std::thread thread;
  };
  std::vector<Writer> writers_;
};

}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::ScreenshotRecorder::Format> {
  static constexpr std::array<std::pair<const char*, vandoly::ScreenshotRecorder::Format>, 4> names{
      {{"RAW", vandoly::ScreenshotRecorder::Format::RAW},
       {"JPG", vandoly::ScreenshotRecorder::Format::JPG},
       {"PNG", vandoly::ScreenshotRecorder::Format::PNG},
       {"PPM", vandoly::ScreenshotRecorder::Format::PPM}}};
};
