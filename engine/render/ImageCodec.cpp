/*
 * Picks the PNG or JPEG codec for a byte buffer and guards the encoders against malformed images.
 * Failures come back as an empty result or false, with a reason where there is an `error`
 * argument.
 */
#include "engine/render/ImageCodec.h"

#include <fstream>

#include "engine/render/detail/JpegCodec.h"
#include "engine/render/detail/PngCodec.h"

namespace engine::image {

bool wellFormed(const Image& image) {
  return image.width > 0 && image.height > 0 && image.channels >= 1 && image.channels <= 4 &&
         image.bytes.size() ==
             static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * static_cast<size_t>(image.channels);
}

std::optional<Image> decode(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error) {
  if (file.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  // The leading bytes decide the format; no file name or extension is involved.
  if (detail::isPng(file)) return detail::decodePng(file, maxPixels, error);
  if (detail::isJpeg(file)) return detail::decodeJpeg(file, maxPixels, error);
  error = "neither a PNG nor a JPEG signature";
  return std::nullopt;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
  return wellFormed(image) ? detail::encodePng(image) : std::vector<std::uint8_t>{};
}

bool savePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  const std::vector<std::uint8_t> bytes = encodePng(image);
  if (bytes.empty()) {
    error = "the image is empty or its bytes do not match its size";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so a late write error shows in the test below. A failed open
  // ends there too, since writing to a failed stream does nothing.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::vector<std::uint8_t> encodeJpg(const Image& image, int quality) {
  return wellFormed(image) ? detail::encodeJpeg(image, quality) : std::vector<std::uint8_t>{};
}

}  // namespace engine::image
