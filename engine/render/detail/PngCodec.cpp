/*
 * Converts between PNG files in memory and Image through libpng. Decoding runs in two guarded
 * steps, readHeader and then readRows, with the size check and the pixel allocation between them
 * in decodePng. One Reading serves both as the input cursor and as the place where the error text
 * is kept. Encoding uses libpng's simplified API and returns an empty vector on failure.
 */
#include "engine/render/detail/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/detail/ImageSize.h"

namespace engine::image::detail {
namespace {

// libpng reports errors by longjmp: everything a jump may skip is plain data,
// and C++ objects live in the callers of the functions that call setjmp.
struct Reading {
  const std::uint8_t* data;
  size_t size;
  // Bytes consumed so far; never exceeds size, which the subtraction in readFromMemory relies on.
  size_t at;
  char message[160];
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
  // Compares with what is left rather than adding to `at`, which could overflow. With size 100 and
  // at 90, a request for 20 exceeds the 10 left; png_error then jumps out, so the copy is not
  // reached.
  if (count > reading->size - reading->at) png_error(png, "the file ends early");
  std::memcpy(out, reading->data + reading->at, count);
  reading->at += count;
}

// Must not return, as libpng requires of an error handler. The jump lands in whichever of
// readHeader or readRows set its setjmp last.
void keepMessage(png_structp png, png_const_charp message) {
  auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
  std::strncpy(reading->message, message, sizeof reading->message - 1);
  // strncpy writes no terminator when the message fills the space it is given.
  reading->message[sizeof reading->message - 1] = '\0';
  png_longjmp(png, 1);
}

// Damaged ancillary chunks only warn; the pixels are still good.
void ignoreWarning(png_structp, png_const_charp) {}

struct Header {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int channels = 0;
  size_t rowBytes = 0;
};

// Reads up to the pixels with our transforms set; false on an error.
bool readHeader(png_structp png, png_infop info, Header& header) {
  if (setjmp(png_jmpbuf(png))) return false;
  // The error pointer is the Reading passed at creation, so it doubles as the input source.
  png_set_read_fn(png, png_get_error_ptr(png), readFromMemory);
  png_read_info(png, info);
  header.width = png_get_image_width(png, info);
  header.height = png_get_image_height(png, info);
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency to alpha
  png_set_strip_16(png);
  png_set_interlace_handling(png);
  // Makes the queries below describe the converted rows: a palette image with transparency has 1
  // channel before this call and 4 after.
  png_read_update_info(png, info);
  header.channels = png_get_channels(png, info);
  header.rowBytes = png_get_rowbytes(png, info);
  return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
  // Set again because the jump target from readHeader died when that function returned.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  // Reads the chunks after the pixels, so a file cut off there fails too.
  png_read_end(png, info);
  return true;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> file) { return file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0; }

std::optional<Image> decodePng(std::span<const std::uint8_t> file, std::int64_t maxPixels, std::string& error) {
  // The initial message is what gets reported if libpng cannot create its structures and leaves no
  // text of its own.
  Reading reading{file.data(), file.size(), 0, "out of memory"};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, keepMessage, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::optional<Image> image;
  Header header;
  if (info && readHeader(png, info, header)) {
    if (acceptableSize(header.width, header.height, maxPixels, error)) {
      // The buffer is sized from rowBytes while Image assumes packed 8-bit channels, so the two
      // must agree: 100 pixels of RGBA need exactly 400 bytes.
      if (header.rowBytes != static_cast<size_t>(header.width) * static_cast<size_t>(header.channels)) {
        error = "unexpected row layout after conversion to 8 bits";
      } else {
        Image decoded{static_cast<int>(header.width), static_cast<int>(header.height), header.channels, {}};
        decoded.bytes.resize(header.rowBytes * header.height);
        std::vector<png_bytep> rows(header.height);
        // Rows point into decoded.bytes, so libpng writes straight into the final buffer.
        for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = decoded.bytes.data() + y * header.rowBytes;
        if (readRows(png, info, rows.data())) image = std::move(decoded);
        else error = std::string("PNG: ") + reading.message;
      }
    }
  } else {
    error = std::string("PNG: ") + reading.message;
  }
  // Reached on success and failure alike; null pointers are accepted.
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
  static constexpr png_uint_32 kFormats[] = {PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA};
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.width);
  description.height = static_cast<png_uint_32>(image.height);
  description.format = kFormats[image.channels - 1];
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size; the second one writes the file. A row stride
  // of 0 means packed rows.
  if (!png_image_write_to_memory(&description, nullptr, &size, 0, image.bytes.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&description, out.data(), &size, 0, image.bytes.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace engine::image::detail
