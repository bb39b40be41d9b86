#pragma once
// The size check every decoder makes from the file's header.
#include <cstdint>
#include <string>

namespace engine::image::detail {

// False, with the reason in `error`, for a size no image of ours may have.
inline bool acceptableSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the image declares a size of " + std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  if (width * height > maxPixels) {
    error = "the image declares " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, more than the limit of " + std::to_string(maxPixels);
    return false;
  }
  return true;
}

}  // namespace engine::image::detail
