#pragma once
// An off-screen target a camera draws into, with 8-bit RGBA colour and a
// depth buffer of `depth` bits. Its pixel memory is made on first use and
// freed by `release`; a released target reads as transparent black until a
// camera draws into it again.
//
// `RenderTexture::active()` is the target `Texture2D::readPixels` reads; it
// is a weak handle, so a destroyed target stops being active by itself.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  // Sizes below 1 are raised to 1.
  RenderTexture(int width, int height, int depth = 24);

  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const { return depth_; }
  // Frees the pixels first.
  void setSize(int width, int height);
  void setWidth(int width) { setSize(width, height_); }
  void setHeight(int height) { setSize(width_, height); }
  void setDepth(int depth) { depth_ = depth; }

  bool isCreated() const { return drawn_ || !pixels_.empty(); }
  void release() {
    pixels_ = {};
    drawn_ = false;
  }

  void clear(const Color& color);
  // Transparent black outside the image or before the first draw.
  Color getPixel(int x, int y) const;

  // Called by the drawing backend after it drew into this target: the
  // pixels are read back from it on the next read.
  void markDrawn() { drawn_ = true; }

  static RenderTexture* active() { return active_.get(); }
  static void setActive(RenderTexture* target) { active_ = target; }

 private:
  int width_ = 256;
  int height_ = 256;
  int depth_ = 24;
  // Pulls what the backend drew, once per draw.
  void sync() const;

  mutable std::vector<Color32> pixels_;
  mutable bool drawn_ = false;

  static inline Ref<RenderTexture> active_;
};

}  // namespace engine
