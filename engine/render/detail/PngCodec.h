#pragma once
// PNG through libpng (see ImageCodec.h for the image layout).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace engine::image::detail {

bool isPng(std::span<const std::uint8_t> file);
std::optional<Image> decodePng(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error);
// `image` is well formed.
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace engine::image::detail
