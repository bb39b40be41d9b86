#pragma once
// PNG and JPEG decoding and encoding of 8-bit images. Rows run top row
// first, as image files store them; channels are interleaved (1 grey,
// 2 grey + alpha, 3 RGB, 4 RGBA).
#include <cstdint>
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

// PNG or JPEG bytes to an image with the file's channel count; none (and
// the decoder's reason in `error`) when the bytes are not such an image.
std::optional<Image> decode(std::span<const std::uint8_t> file, std::string& error);

// Empty when the image is empty or its byte count does not match.
std::vector<std::uint8_t> encodePng(const Image& image);
// Quality 1..100 (clamped); alpha, if any, is dropped.
std::vector<std::uint8_t> encodeJpg(const Image& image, int quality);

}  // namespace engine::image
