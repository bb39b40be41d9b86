#pragma once
// JPEG through libjpeg-turbo (see ImageCodec.h for the image layout).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace engine::image::detail {

bool isJpeg(std::span<const std::uint8_t> file);
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error);
// `image` is well formed.
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality);

}  // namespace engine::image::detail
