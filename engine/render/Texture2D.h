#pragma once
// An image in memory with pixel reads and writes, PNG/JPEG loading and
// encoding, and read-back from the active render texture.
//
// Pixels are stored as bytes; reads give colours 0..1. Coordinates: x from
// the left edge, y from the bottom edge, both from 0. Reads outside the
// image are clamped to the edge; writes outside it are ignored.
//
//   auto texture = std::make_unique<Texture2D>(64, 64);
//   texture->setPixel(3, 0, Color::red);
//   std::vector<std::uint8_t> png = texture->encodeToPNG();
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// The byte layout of `rawTextureData`. RGB24 has no alpha: it reads as 1.
enum class TextureFormat { RGBA32, RGB24, ARGB32 };

class Texture2D : public Texture {
 public:
  Texture2D() = default;
  // Transparent black (opaque black for RGB24). Negative sizes count as 0.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  // Reads a PNG or JPEG file; the texture is named after the file's stem.
  // Throws ContentError naming the file when it cannot be read or decoded.
  // (Content loads ".png" and ".jpg" resources through `decode`.)
  static std::unique_ptr<Texture2D> loadFile(const std::filesystem::path& file);
  static std::unique_ptr<Texture2D> decode(std::span<const std::uint8_t> bytes, const std::string& file);

  int width() const override { return width_; }
  int height() const override { return height_; }
  TextureFormat format() const { return format_; }

  Color getPixel(int x, int y) const;
  Color32 getPixel32(int x, int y) const;
  void setPixel(int x, int y, const Color& color);
  // Row by row from the bottom row; width * height entries.
  std::vector<Color> getPixels() const;
  std::vector<Color32> getPixels32() const { return pixels_; }
  // Logs an error and changes nothing when the count is not width * height.
  void setPixels(const std::vector<Color>& pixels);
  void setPixels32(const std::vector<Color32>& pixels);

  // The pixels in the format's byte order, bottom row first.
  std::vector<std::uint8_t> rawTextureData() const;

  // Replaces size and pixels with a decoded PNG or JPEG (format RGBA32, or
  // RGB24 for an image without alpha). False, unchanged, when the bytes do
  // not decode.
  bool loadImage(std::span<const std::uint8_t> file);
  // Top row first, as files store them; RGB24 encodes without alpha.
  std::vector<std::uint8_t> encodeToPNG() const;
  std::vector<std::uint8_t> encodeToJPG(int quality = 75) const;

  // Copies the w x h pixels at (x, y) of the active render texture to
  // (destX, destY) here; the part outside either image is skipped. Logs an
  // error without an active render texture.
  void readPixels(int x, int y, int w, int h, int destX, int destY);

  // Rises with every pixel change, so a drawing backend knows when its
  // uploaded copy is out of date.
  unsigned revision() const { return revision_; }

 private:
  bool load(std::span<const std::uint8_t> file, std::string& error);
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Rows from the bottom, each left to right.
  size_t pixelIndex(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  // True when `count` pixels fill the image; else the error is logged, naming `call`.
  bool fits(size_t count, const char* call) const;
  Color32 stored(const Color& color) const;
  // Bytes per pixel of the format.
  int channels() const;
  std::vector<std::uint8_t> topFirstBytes(int channels) const;

  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  std::vector<Color32> pixels_;
  unsigned revision_ = 0;
};

}  // namespace engine
