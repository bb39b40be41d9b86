/*
 * Converts between JPEG files in memory and Image through TurboJPEG. Decoding reads the header
 * first, so size and colour space are checked before any pixel memory is allocated, and gives one
 * channel for grey files and three otherwise. A failed decode returns nullopt with the reason in
 * `error`; a failed encode returns an empty vector. Each call makes its own handle, so calls share
 * no state.
 */
#include "engine/render/detail/JpegCodec.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "engine/render/detail/ImageSize.h"

namespace engine::image::detail {
namespace {

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Copies the text into a string because the message belongs to the handle, which is destroyed when
// the caller returns.
std::string failure(tjhandle handle) { return std::string("JPEG: ") + tjGetErrorStr2(handle); }

}  // namespace

bool isJpeg(std::span<const std::uint8_t> file) { return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8; }

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error) {
  Handle handle(tjInitDecompress());
  if (!handle) {
    error = "JPEG: no decoder";
    return std::nullopt;
  }
  int width = 0, height = 0, subsampling = 0, colourSpace = 0;
  if (tjDecompressHeader3(handle.get(), file.data(), file.size(), &width, &height, &subsampling, &colourSpace) != 0) {
    error = failure(handle.get());
    return std::nullopt;
  }
  if (!acceptableSize(width, height, maxPixels, error)) return std::nullopt;
  if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK) {
    error = "JPEG: CMYK images are not supported";
    return std::nullopt;
  }
  const bool grey = colourSpace == TJCS_GRAY;
  Image image{width, height, grey ? 1 : 3, {}};
  // Widened before multiplying so the product is not computed in int. Rows are tightly packed, as
  // the pitch of 0 below expects: 640 x 480 in RGB takes 921600 bytes.
  image.bytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(image.channels));
  // A damaged or truncated file stops the decode rather than giving grey
  // filler; progressive files with absurd scan counts are refused.
  if (tjDecompress2(handle.get(), file.data(), file.size(), image.bytes.data(), width, 0, height,
                    grey ? TJPF_GRAY : TJPF_RGB, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
    error = failure(handle.get());
    return std::nullopt;
  }
  return image;
}

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality) {
  // Indexed by channels - 1, so channels must be 1 to 4. Two channels map to -1 and give an empty
  // result; for four, JPEG stores no alpha.
  static constexpr int kFormats[] = {TJPF_GRAY, -1, TJPF_RGB, TJPF_RGBA};
  const int format = kFormats[image.channels - 1];
  Handle handle(tjInitCompress());
  if (!handle || format < 0) return {};
  quality = std::clamp(quality, 1, 100);
  // Colour at full resolution for high qualities, halved both ways otherwise.
  const int subsampling = image.channels == 1 ? TJSAMP_GRAY : quality >= 90 ? TJSAMP_444 : TJSAMP_420;
  // A null buffer makes TurboJPEG allocate the output itself, so it must go back through tjFree,
  // on failure too.
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(handle.get(), image.bytes.data(), image.width, 0, image.height, format, &encoded, &size,
                                 subsampling, quality, 0);
  std::vector<std::uint8_t> out;
  if (!failed) out.assign(encoded, encoded + size);
  tjFree(encoded);
  return out;
}

}  // namespace engine::image::detail
