#pragma once
// What draws pixels, when something does. Headless runs have none: cameras
// then only clear their target textures (Camera::render) and nothing else is
// drawn. A drawing backend (engine/draw) installs itself while it lives; then
// `Camera::render` draws the camera's view and a render texture's pixels are
// read back from what was drawn into it.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Camera;
class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Draws the camera's view into its target texture (or the screen).
  virtual void renderCamera(Camera& camera) = 0;
  // The pixels last drawn into the target, bottom row first.
  virtual void readTarget(const RenderTexture& target, std::vector<Color32>& pixels) = 0;

  // The installed backend, or null (headless).
  static RenderBackend* installed() { return installed_; }
  static void install(RenderBackend* backend) { installed_ = backend; }

 private:
  static inline RenderBackend* installed_ = nullptr;
};

}  // namespace engine
