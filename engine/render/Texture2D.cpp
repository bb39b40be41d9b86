/*
 * Implements an in-memory image whose pixels are kept as RGBA bytes, bottom row first, whatever
 * its format. The format decides the raw byte layout, the channel count for PNG, and whether alpha
 * is forced to 255. File loading, content resources and in-place loading all end in the same
 * private load(), which flips the top-first rows of the decoder; encoding flips them back.
 * Successful pixel changes raise the revision counter.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFileLoaders.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

const TypeRegistration<Texture2D, Texture> texture2DType("Texture2D");

// Adapts decode() to the loader's signature, which returns a plain Object.
std::unique_ptr<Object> decodeResource(const std::vector<unsigned char>& bytes, const std::string& file) {
  return Texture2D::decode(bytes, file);
}
// The constants exist for their initialisers, which register the loaders during static
// initialisation.
const bool pngResources = ResourceFileLoaders::add(".png", decodeResource);
const bool jpgResources = ResourceFileLoaders::add(".jpg", decodeResource);

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
  // Uses the clamped members, not the parameters, so a negative size gives an empty image;
  // widening before multiplying keeps large sizes from overflowing int.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                 format == TextureFormat::RGB24 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0});
}

std::unique_ptr<Texture2D> Texture2D::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(ContentErrorPlace(file.string()), "cannot open the image file");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return decode(bytes, file.string());
}

std::unique_ptr<Texture2D> Texture2D::decode(std::span<const std::uint8_t> bytes, const std::string& file) {
  auto texture = std::make_unique<Texture2D>();
  std::string error;
  if (!texture->load(bytes, error))
    throw ContentError(ContentErrorPlace(file), "not a PNG or JPEG image (" + error + ")");
  // Only the stem is kept: "art/hero.png" gives "hero".
  texture->name = std::filesystem::path(file).stem().string();
  return texture;
}

Color32 Texture2D::getPixel32(int x, int y) const {
  // Must come before the clamps: an empty image would make the upper limit -1, below the lower
  // limit 0, which std::clamp does not allow.
  if (pixels_.empty()) return Color32{0, 0, 0, 0};
  // On a 64 x 64 image, (70, -2) reads pixel (63, 0).
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[pixelIndex(x, y)];
}

Color Texture2D::getPixel(int x, int y) const { return Color::fromBytes(getPixel32(x, y)); }

Color32 Texture2D::stored(const Color& color) const {
  Color32 bytes = color.toBytes();
  // RGB24 has no alpha, so stored pixels stay opaque whatever the given colour holds.
  if (format_ == TextureFormat::RGB24) bytes.a = 255;
  return bytes;
}

void Texture2D::setPixel(int x, int y, const Color& color) {
  // A write outside the image leaves the revision alone too, since nothing changed.
  if (!inside(x, y)) return;
  pixels_[pixelIndex(x, y)] = stored(color);
  ++revision_;
}

std::vector<Color> Texture2D::getPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (const Color32& p : pixels_) out.push_back(Color::fromBytes(p));
  return out;
}

bool Texture2D::fits(size_t count, const char* call) const {
  if (count == pixels_.size()) return true;
  Log::error("Texture \"" + name + "\": " + call + " got " + std::to_string(count) + " pixels for a " +
             std::to_string(width_) + " x " + std::to_string(height_) + " image");
  return false;
}

void Texture2D::setPixels(const std::vector<Color>& pixels) {
  // The count is checked before any write, so a wrong-sized list never leaves the image half
  // updated.
  if (!fits(pixels.size(), "setPixels")) return;
  for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = stored(pixels[i]);
  ++revision_;
}

void Texture2D::setPixels32(const std::vector<Color32>& pixels) {
  if (!fits(pixels.size(), "setPixels32")) return;
  pixels_ = pixels;
  // The bulk copy bypasses stored(), so the opaque alpha of RGB24 has to be restored here.
  if (format_ == TextureFormat::RGB24)
    for (Color32& p : pixels_) p.a = 255;
  ++revision_;
}

int Texture2D::channels() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }

std::vector<std::uint8_t> Texture2D::rawTextureData() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * static_cast<size_t>(channels()));
  // A pixel r=10, g=20, b=30, a=40 becomes 10 20 30 40 in RGBA32, 10 20 30 in RGB24 and 40 10 20
  // 30 in ARGB32.
  for (const Color32& p : pixels_) {
    switch (format_) {
      case TextureFormat::RGBA32: out.insert(out.end(), {p.r, p.g, p.b, p.a}); break;
      case TextureFormat::RGB24: out.insert(out.end(), {p.r, p.g, p.b}); break;
      case TextureFormat::ARGB32: out.insert(out.end(), {p.a, p.r, p.g, p.b}); break;
    }
  }
  return out;
}

bool Texture2D::loadImage(std::span<const std::uint8_t> file) {
  std::string error;
  return load(file, error);
}

// Decodes into a separate image first, so a failure returns before any member is touched and the
// old picture survives.
bool Texture2D::load(std::span<const std::uint8_t> file, std::string& error) {
  std::optional<image::Image> decoded = image::decode(file, error);
  if (!decoded) return false;
  ++revision_;
  const int c = decoded->channels;
  width_ = decoded->width;
  height_ = decoded->height;
  // Two channels are grey with alpha and four are colour with alpha; one and three have no alpha.
  // The previous format is not kept, so an ARGB32 texture can become RGBA32 or RGB24.
  format_ = (c == 2 || c == 4) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  // In an image 4 rows high, our row 0 is read from file row 3 and our row 3 from file row 0.
  for (int y = 0; y < height_; ++y) {
    // Files run top row first; our row 0 is the bottom one.
    const std::uint8_t* row = decoded->bytes.data() + static_cast<size_t>(height_ - 1 - y) * width_ * c;
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* p = row + static_cast<size_t>(x) * c;
      Color32& out = pixels_[pixelIndex(x, y)];
      // Grey is copied into all three colour channels, and a missing alpha is filled with 255.
      if (c <= 2) out = Color32{p[0], p[0], p[0], c == 2 ? p[1] : std::uint8_t{255}};
      else out = Color32{p[0], p[1], p[2], c == 4 ? p[3] : std::uint8_t{255}};
    }
  }
  return true;
}

// Output is always in r, g, b order with alpha last, so ARGB32 pixels need no special case when
// encoded; a count of 3 drops alpha.
std::vector<std::uint8_t> Texture2D::topFirstBytes(int channelCount) const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * static_cast<size_t>(channelCount));
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) {
      const Color32& p = pixels_[pixelIndex(x, y)];
      out.insert(out.end(), {p.r, p.g, p.b});
      if (channelCount == 4) out.push_back(p.a);
    }
  return out;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
  const int c = channels();
  return image::encodePng({width_, height_, c, topFirstBytes(c)});
}

std::vector<std::uint8_t> Texture2D::encodeToJPG(int quality) const {
  // JPEG carries no alpha, so three channels are passed even for formats that have it.
  return image::encodeJpg({width_, height_, 3, topFirstBytes(3)}, quality);
}

void Texture2D::readPixels(int x, int y, int w, int h, int destX, int destY) {
  const RenderTexture* source = RenderTexture::active();
  if (!source) {
    Log::error("Texture \"" + name + "\": readPixels needs an active render texture");
    return;
  }
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      const int sx = x + column;
      const int sy = y + row;
      // Skipping keeps the offset: with x = -2, columns 0 and 1 are dropped and source column 0
      // lands at destX + 2.
      if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height()) continue;
      // setPixel() drops destinations outside this image and raises the revision once per pixel
      // written, not once per call.
      setPixel(destX + column, destY + row, source->getPixel(sx, sy));
    }
}

}  // namespace engine
