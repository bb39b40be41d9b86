/*
 * Keeps a render target's size and a lazily updated copy of its pixels. A backend's drawing just
 * sets a flag; the first read afterwards fetches the pixels, and later reads use the copy.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

const TypeRegistration<RenderTexture, Texture> registration("RenderTexture", [](auto& t) {
  t.property("depth", &RenderTexture::depth, &RenderTexture::setDepth)
      .property("width", &RenderTexture::width, &RenderTexture::setWidth)
      .property("height", &RenderTexture::height, &RenderTexture::setHeight);
});

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth) {}

void RenderTexture::setSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // Old pixels are laid out by the old width, so they cannot be kept.
  release();
}

void RenderTexture::clear(const Color& color) {
  // Otherwise the next read would fetch an earlier drawing over the cleared colour.
  drawn_ = false;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), color.toBytes());
}

void RenderTexture::sync() const {
  if (!drawn_) return;
  drawn_ = false;
  if (RenderBackend* backend = RenderBackend::installed()) backend->readTarget(*this, pixels_);
}

Color RenderTexture::getPixel(int x, int y) const {
  sync();
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
  // Rows follow each other from the bottom: at width 256, x = 2, y = 1 is element 258.
  return Color::fromBytes(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
}

}  // namespace engine
