#pragma once
// PNG and JPEG decoding and encoding of 8-bit images. Rows run top row
// first, as image files store them; channels are interleaved (1 grey,
// 2 grey + alpha, 3 RGB, 4 RGBA).
//
//   std::string error;
//   std::optional<image::Image> picture = image::decode(bytes, image::kDefaultMaxPixels, error);
//   std::vector<std::uint8_t> png = image::encodePng(*picture);
//
// Decoding is done by libpng and libjpeg-turbo. PNG samples of 16 bits keep
// their high byte; palettes and transparency chunks become RGB(A); gamma
// chunks are ignored (pixels are taken as stored).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::image {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> bytes;  // width * height * channels
};

// 8192 x 8192: a decoded image of this size takes 256 MB as RGBA.
constexpr std::int64_t kDefaultMaxPixels = 8192LL * 8192LL;

// PNG or JPEG bytes to an image with the file's channel count. None, with
// the reason in `error`, when the bytes are not such an image or it has more
// than `maxPixels` pixels: the size is checked from the header, before any
// pixel memory is taken, as a small file can declare a huge image.
std::optional<Image> decode(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error);

// Empty when the image is empty or its byte count does not match.
std::vector<std::uint8_t> encodePng(const Image& image);
// Writes encodePng's bytes to `file`; false, with the reason in `error`, when
// the image is malformed or the file cannot be written.
bool savePng(const Image& image, const std::filesystem::path& file, std::string& error);
// Quality 1..100 (clamped); alpha, if any, is dropped. Empty for a grey +
// alpha image, which JPEG cannot hold.
std::vector<std::uint8_t> encodeJpg(const Image& image, int quality);

// True when the size is positive, 1..4 channels and the byte count matches.
bool wellFormed(const Image& image);

}  // namespace engine::image
