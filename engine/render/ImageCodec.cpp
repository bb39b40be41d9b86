#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <climits>

// The decoder and encoder are compiled here, with file-local linkage, so no
// other module can clash with their symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine::image {
namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool wellFormed(const Image& image) {
  return image.width > 0 && image.height > 0 && image.channels >= 1 && image.channels <= 4 &&
         image.bytes.size() ==
             static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * static_cast<size_t>(image.channels);
}

}  // namespace

std::optional<Image> decode(std::span<const std::uint8_t> file, std::string& error) {
  if (file.empty() || file.size() > static_cast<size_t>(INT_MAX)) {
    error = file.empty() ? "the file is empty" : "the file is too large";
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 0);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
    return std::nullopt;
  }
  Image image{width, height, channels, {}};
  image.bytes.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) *
                                          static_cast<size_t>(channels));
  stbi_image_free(pixels);
  return image;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
  std::vector<std::uint8_t> out;
  if (!wellFormed(image)) return out;
  stbi_write_png_to_func(appendBytes, &out, image.width, image.height, image.channels, image.bytes.data(),
                         image.width * image.channels);
  return out;
}

std::vector<std::uint8_t> encodeJpg(const Image& image, int quality) {
  std::vector<std::uint8_t> out;
  if (!wellFormed(image)) return out;
  stbi_write_jpg_to_func(appendBytes, &out, image.width, image.height, image.channels, image.bytes.data(),
                         std::clamp(quality, 1, 100));
  return out;
}

}  // namespace engine::image
